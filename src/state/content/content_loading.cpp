/*
 * Runs one fixed list of content types through two paths: one calls the static Load of each type,
 * the other touches each Instance(). Both lists name the same types in the same order, so a new
 * content type belongs in both.
 */
#include "state/content/content_loading.h"

#include "state/content/content_constants.h"
#include "state/content/content_enemies.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_weapons.h"

namespace Content {

namespace {

// The comma fold runs left to right, so the argument order is the load order.
template <class... T>
void LoadEach() {
  (T::Load(), ...);
}

template <class... T>
void InstanceEach() {
  ((void)T::Instance(), ...);
}

}  // namespace

void QueueContentLoads() {
  LoadEach<ContentEnemies, Enemies::ContentEnemiesSpawn, ContentWeapons, ContentConstants,
           ContentInteractionElements, ContentMissionsTasks, ContentMissionsMain, ContentMissionsSide,
           Player::ContentPlayer, Shop::ContentShop, Shop::ContentShopResources, Shop::ContentPurchase,
           ContentTutorial>();
}

void LoadAllContent() {
  InstanceEach<ContentEnemies, Enemies::ContentEnemiesSpawn, ContentWeapons, ContentConstants,
               ContentInteractionElements, ContentMissionsTasks, ContentMissionsMain, ContentMissionsSide,
               Player::ContentPlayer, Shop::ContentShop, Shop::ContentShopResources, Shop::ContentPurchase,
               ContentTutorial>();
}

}  // namespace Content

#pragma once

namespace Content {

/// `Load` of every content asset, in the order of the start-up: enemies, enemy spawns, weapons, constants,
/// interaction places, tasks, main and side missions, player, trades, resource slots, purchases, tutorial.
void QueueContentLoads();

/// Loads every content asset at once; the first that is missing or unreadable throws ContentLoadError.
void LoadAllContent();

}  // namespace Content

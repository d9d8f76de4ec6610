#pragma once
/// The language the device speaks, from the process's locale settings.

#include <string>
#include <utility>

#include "engine/core/enum_names.h"

namespace Ulvex::Localization {

enum class DeviceLanguage {
  Unknown = 0,
  Arabic,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

/// The language of a locale name such as "pl_PL.UTF-8" or "de_AT@euro". "C" and "POSIX" are English;
/// an empty name or an unknown language code is Unknown.
DeviceLanguage DeviceLanguageOfLocale(const std::string& locale);

/// The device language: the locale for messages from LC_ALL, else LC_MESSAGES, else LANG (the first that
/// is set and not empty).
DeviceLanguage CurrentDeviceLanguage();

}  // namespace Ulvex::Localization

template <>
struct Engine::EnumNames<Ulvex::Localization::DeviceLanguage> {
  using L = Ulvex::Localization::DeviceLanguage;
  static constexpr std::pair<L, const char*> entries[] = {
      {L::Unknown, "Unknown"},     {L::Arabic, "Arabic"},         {L::Bulgarian, "Bulgarian"},
      {L::Catalan, "Catalan"},     {L::Chinese, "Chinese"},       {L::Czech, "Czech"},
      {L::Danish, "Danish"},       {L::Dutch, "Dutch"},           {L::English, "English"},
      {L::Estonian, "Estonian"},   {L::Finnish, "Finnish"},       {L::French, "French"},
      {L::German, "German"},       {L::Greek, "Greek"},           {L::Hebrew, "Hebrew"},
      {L::Hungarian, "Hungarian"}, {L::Icelandic, "Icelandic"},   {L::Indonesian, "Indonesian"},
      {L::Italian, "Italian"},     {L::Japanese, "Japanese"},     {L::Korean, "Korean"},
      {L::Latvian, "Latvian"},     {L::Lithuanian, "Lithuanian"}, {L::Norwegian, "Norwegian"},
      {L::Polish, "Polish"},       {L::Portuguese, "Portuguese"}, {L::Romanian, "Romanian"},
      {L::Russian, "Russian"},     {L::Slovak, "Slovak"},         {L::Slovenian, "Slovenian"},
      {L::Spanish, "Spanish"},     {L::Swedish, "Swedish"},       {L::Thai, "Thai"},
      {L::Turkish, "Turkish"},     {L::Ukrainian, "Ukrainian"},   {L::Vietnamese, "Vietnamese"},
  };
};

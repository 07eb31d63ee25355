// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Catalogue.h"

// Every text a player reads goes through here, written in English in the
// code; the catalogue of the player's language answers it. The extraction
// (scripts/po-update) looks for these names: Tr, TrN (1 and 2), TrC (context
// and text), TrNoop.
namespace platform {

// `english` in the player's language, or as it stands where the catalogue
// has no entry for it.
std::string Tr(const char* english);

// The form for `count` of a text with a singular and a plural.
std::string TrN(const char* singular, const char* plural, long count);

// A text that reads the same in English in two places but may not in
// another language (the initials of Tuesday and Thursday): `context` tells
// the translator which one is meant.
std::string TrC(const char* context, const char* english);

// Marks a text for the catalogue where it is kept (a table of names) and
// translated later, where it is shown, with Tr.
constexpr const char* TrNoop(const char* english) {
    return english;
}

// Puts `values` into a translated text: each "%s" takes the next value,
// "%2$s" the second (so a language may reorder them), "%%" is a percent sign.
// A placeholder without a value stays empty; nothing a translator writes can
// read past the values.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

// The catalogue every Tr reads from now on; nothing: English.
void UseCatalogue(std::optional<Catalogue> catalogue, std::string language);
// The language of the catalogue in use ("de", "pt_BR"); empty for English.
const std::string& CurrentLanguage();

// The languages the player's system asks for, most wanted first, as locale
// names ("de_DE.UTF-8", "pt_BR"): LANGUAGE (a colon list), else the first
// set of LC_ALL, LC_MESSAGES and LANG; in the browser, navigator.languages.
std::vector<std::string> SystemLanguages();

// The names of a colon list of languages ("de_DE:fr:en"), empties left out:
// LANGUAGE's form, and the browser's list as the page hands it over.
std::vector<std::string> SplitLanguageList(std::string_view list);

// The catalogue names to try for a locale name, most specific first:
// "pt_BR.UTF-8@x" -> "pt_BR", "pt"; "C" and "POSIX" ask for English (none).
std::vector<std::string> LanguageCandidates(std::string_view locale);

// Where the compiled catalogues are: <dir>/<language>/LC_MESSAGES/<domain>.mo.
// "locale" beside the assets (platform::AssetLocation, variable
// SP_LOCALE_DIR); empty when there is none.
std::string LocaleDirectory();
std::string CataloguePath(const std::string& localeDir, const std::string& language);

// The languages with a catalogue in `localeDir`, sorted.
std::vector<std::string> InstalledLanguages(const std::string& localeDir);

// Loads the catalogue for `preferred` (a language name such as "de"; empty:
// the system's languages, in order) from `localeDir`. Where there is none,
// the game speaks English, which is no error. Answers the language now in
// use (empty: English).
std::string UseLanguage(const std::string& localeDir, const std::string& preferred);

// A language's name in itself ("Deutsch"), for the language choice; the
// code itself where we know no name.
std::string LanguageName(const std::string& language);

}  // namespace platform

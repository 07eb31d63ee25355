// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Translate.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/AssetLocation.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Keeps one catalogue for the whole program and answers texts from it, falling back to the English
// written in the code. UseLanguage turns the chosen name, or the system's locales, into candidate
// names, loads the first catalogue that can be read and passes it to UseCatalogue, which stores it
// in State(). Tr, TrN and TrC look there on each call, so before that they answer English. Fill
// works on a finished text and touches no state.
constexpr const char* DOMAIN = "sudoku-pizzeria";

// Set on the main thread at start-up and when the player picks a language;
// read wherever a text is made.
struct Current {
    std::optional<Catalogue> catalogue;
    std::string language;
};

// Built on the first call, so a text asked for during static initialisation still finds a valid,
// empty state.
Current& State() {
    static Current current;
    return current;
}

}  // namespace

std::string Tr(const char* english) {
    const Current& s = State();
    if (s.catalogue) {
        if (const std::string* found = s.catalogue->Find(english)) {
            return *found;
        }
    }
    return english;
}

// The catalogue is searched by the singular alone and picks the form itself. The English fallback
// uses the singular for exactly 1, so 0 and -1 take the plural.
std::string TrN(const char* singular, const char* plural, long count) {
    const Current& s = State();
    if (s.catalogue) {
        if (std::optional<std::string> found = s.catalogue->FindPlural(singular, count)) {
            return *found;
        }
    }
    return count == 1 ? singular : plural;
}

std::string TrC(const char* context, const char* english) {
    const Current& s = State();
    if (s.catalogue) {
        if (const std::string* found = s.catalogue->Find(english, context)) {
            return *found;
        }
    }
    return english;
}

// Copies the text in one pass. `next` is the value a plain "%s" takes, and a numbered placeholder
// moves it too: with values a, b, c, "%2$s %s" gives "b c". Any other "%" sequence is copied as it
// stands.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        if (text[i + 1] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t position = 0;
        // Stopping once position reaches 100 keeps a long run of digits from overflowing it.
        // "%1234$s" stops after 123, finds no "$" and is kept as text.
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && position < 100) {
            position = position * 10 + static_cast<size_t>(text[j] - '0');
            ++j;
        }
        size_t index = next;
        if (j > i + 1 && j < text.size() && text[j] == '$') {
            // "%0$s" wraps to the largest size_t, which the bound check below turns into an empty
            // value.
            index = position - 1;
            ++j;
        } else if (j > i + 1) {
            out.push_back(text[i]);  // "%5" without "$s": not ours, kept
            continue;
        }
        if (j < text.size() && text[j] == 's') {
            if (index < values.size()) {
                out.append(*(values.begin() + index));
            }
            // After "%0$s" this wraps back to 0, so the next plain "%s" takes the first value.
            next = index + 1;
            i = j;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

void UseCatalogue(std::optional<Catalogue> catalogue, std::string language) {
    Current& s = State();
    s.catalogue = std::move(catalogue);
    // Tests the stored catalogue, as the parameter has been moved from; without a catalogue the
    // name is dropped, so CurrentLanguage() reads as English.
    s.language = s.catalogue ? std::move(language) : std::string();
}

const std::string& CurrentLanguage() {
    return State().language;
}

std::vector<std::string> SplitLanguageList(std::string_view list) {
    std::vector<std::string> out;
    size_t begin = 0;
    while (begin <= list.size()) {
        // Without a further colon the end is the list's size, and begin then passes it and ends
        // the loop. "de::fr" gives "de" and "fr".
        const size_t end = std::min(list.find(':', begin), list.size());
        if (end > begin) {
            out.emplace_back(list.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return out;
}

std::vector<std::string> LanguageCandidates(std::string_view locale) {
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return {};
    }
    std::vector<std::string> out{std::string(name)};
    // Catalogue names use "_", so a browser's "pt-BR" becomes "pt_BR", followed by "pt".
    std::replace(out[0].begin(), out[0].end(), '-', '_');
    const size_t cut = out[0].find('_');
    if (cut != std::string::npos) {
        out.push_back(out[0].substr(0, cut));
    }
    return out;
}

std::string LocaleDirectory() {
#ifdef __EMSCRIPTEN__
    // Embedded into the program's file system at link time.
    return "/share/locale";
#endif
    try {
        return AssetLocation::Resolve("SP_LOCALE_DIR", "locale");
    } catch (const AssetLocation::MissingError&) {
        // An empty directory name means no catalogues to UseLanguage and InstalledLanguages.
        return {};
    }
}

std::string CataloguePath(const std::string& localeDir, const std::string& language) {
    return localeDir + "/" + language + "/LC_MESSAGES/" + DOMAIN + ".mo";
}

std::vector<std::string> InstalledLanguages(const std::string& localeDir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (localeDir.empty()) {
        return out;
    }
    // A directory that cannot be opened gives an empty range through ec, hence an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(localeDir, ec)) {
        const std::string language = entry.path().filename().string();
        if (std::filesystem::is_regular_file(CataloguePath(localeDir, language), ec)) {
            out.push_back(language);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string UseLanguage(const std::string& localeDir, const std::string& preferred) {
    std::vector<std::string> wanted;
    if (!preferred.empty()) {
        wanted = LanguageCandidates(preferred);
    } else {
        for (const std::string& locale : SystemLanguages()) {
            for (std::string& candidate : LanguageCandidates(locale)) {
                wanted.push_back(std::move(candidate));
            }
            // English named before any catalogue we have: the player wants English.
            if (LanguageCandidates(locale).empty() || LanguageCandidates(locale).back() == "en") {
                // This locale's candidates are already in the list, later locales are not:
                // "de_DE:en:fr" leaves de_DE, de, en, and French is not tried.
                break;
            }
        }
    }
    for (const std::string& language : wanted) {
        // English needs no catalogue, so reaching it ends the search even if other names follow.
        if (language == "en" || localeDir.empty()) {
            break;
        }
        std::string error;
        std::optional<Catalogue> catalogue =
            Catalogue::FromFile(CataloguePath(localeDir, language), &error);
        if (catalogue) {
            UseCatalogue(std::move(catalogue), language);
            return language;
        }
        // A missing file is normal, as "de_DE" usually falls through to "de", and passes silently.
        // The text must match the error Catalogue::FromFile reports.
        if (error != "no such file") {
            std::string message = "[Translate] The catalogue of ";
            message.append(language).append(" cannot be read (").append(error);
            message.append("); trying the next language");
            Log::Warning(message);
        }
    }
    // Drops the catalogue used before, so a failed change of language ends in English, not in the
    // old language.
    UseCatalogue(std::nullopt, {});
    return {};
}

std::string LanguageName(const std::string& language) {
    static const std::pair<const char*, const char*> NAMES[] = {
        {"en", "English"},    {"de", "Deutsch"},  {"fr", "Français"},
        {"it", "Italiano"},   {"es", "Español"},  {"pt_BR", "Português (Brasil)"},
        {"nl", "Nederlands"}, {"el", "Ελληνικά"}, {"ru", "Русский"},
        {"ar", "العربية"},
    };
    for (const auto& [code, name] : NAMES) {
        if (language == code) {
            return name;
        }
    }
    return language;
}

}  // namespace platform

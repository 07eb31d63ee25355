// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/FontFallback.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>

namespace engine::sdl {

namespace {

// The families tried first, in order, before any font fontconfig offers.
constexpr const char* PREFERRED[] = {"DejaVu Sans", "Noto Sans", "Noto Sans Arabic",
                                     "Noto Sans Hebrew"};

// FcFontMatch answers the nearest font even when it lacks the character, so each match's own
// charset is checked before its file is accepted. A family that isn't installed can therefore
// still yield another font that has the character. Empty means that fontconfig didn't start or no
// match passed.
std::string Ask(uint32_t codePoint) {
    if (FcInit() == FcFalse) {
        return {};
    }
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codePoint);
    std::string answer;
    for (const char* family : PREFERRED) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        if (match != nullptr && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetHasChar(has, codePoint) == FcTrue &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The file name belongs to the match, so it is copied before the pattern is destroyed.
            answer = reinterpret_cast<const char*>(file);
        }
        if (match != nullptr) {
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        if (!answer.empty()) {
            break;
        }
    }
    FcCharSetDestroy(wanted);
    return answer;
}

// `mutex` guards both other fields; `started` records that Ask has run since the last release, so
// FcFini is called only then.
struct Known {
    std::mutex mutex;
    std::map<uint32_t, std::string> files;
    bool started = false;
};

Known& TheKnown() {
    static Known known;
    return known;
}

}  // namespace

std::string FallbackFontFor(uint32_t codePoint) {
    Known& known = TheKnown();
    const std::lock_guard<std::mutex> lock(known.mutex);
    auto found = known.files.find(codePoint);
    // The lock stays held through Ask, so two threads never query at once. An empty answer is
    // stored too, and a character without a font isn't searched for again until the release.
    if (found == known.files.end()) {
        known.started = true;
        found = known.files.emplace(codePoint, Ask(codePoint)).first;
    }
    return found->second;
}

void ReleaseFallbackFonts() {
    Known& known = TheKnown();
    const std::lock_guard<std::mutex> lock(known.mutex);
    known.files.clear();
    if (known.started) {
        FcFini();
        known.started = false;
    }
}

bool IsRightToLeft(uint32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08ff) || (cp >= 0xfb1d && cp <= 0xfdff) ||
           (cp >= 0xfe70 && cp <= 0xfeff);
}

bool NeedsShaping(uint32_t cp) {
    return IsRightToLeft(cp) || (cp >= 0x0900 && cp <= 0x0dff);
}

// Meant for characters NeedsShaping accepts: whatever no range catches answers "Arab", even a
// Latin letter. 0xfb2a gives "Hebr", while 0xfb50, just past the Hebrew forms, gives "Arab".
const char* ScriptOf(uint32_t cp) {
    if (cp >= 0x0590 && cp <= 0x05ff) {
        return "Hebr";
    }
    if (cp >= 0xfb1d && cp <= 0xfb4f) {
        return "Hebr";
    }
    if (cp >= 0x0900 && cp <= 0x097f) {
        return "Deva";
    }
    if (cp >= 0x0980 && cp <= 0x0dff) {
        return "Zyyy";
    }
    return "Arab";
}

}  // namespace engine::sdl

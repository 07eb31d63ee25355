// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/KeyTable.h"

#include <string>

#include "content/Palette.h"
#include "platform/Translate.h"

namespace content {

using platform::TrNoop;

const KeyRow KEYBOARD_KEYS[14] = {
    {TrNoop("Arrows"), TrNoop("Move on the board")},
    {TrNoop("1 - 9"), TrNoop("Place a topping")},
    {TrNoop("Shift + 1 - 9"), TrNoop("Pencil a mark")},
    {TrNoop("N"), TrNoop("Marks on or off")},
    {TrNoop("T"), TrNoop("Choose what Return places")},
    {TrNoop("Backspace"), TrNoop("Lift a topping")},
    {TrNoop("Ctrl + Z"), TrNoop("Undo")},
    {TrNoop("Ctrl + Y"), TrNoop("Redo")},
    {TrNoop("P"), TrNoop("Pause")},
    {TrNoop("Tab"), TrNoop("Next button")},
    {TrNoop("Return, Space"), TrNoop("Press")},
    {TrNoop("Escape"), TrNoop("Back")},
    {TrNoop("Ctrl + Q"), TrNoop("Save and quit")},
    {TrNoop("F11"), TrNoop("Full screen")},
};

const KeyRow CONTROLLER_KEYS[7] = {
    {TrNoop("D-pad"), TrNoop("Move")},
    {TrNoop("A"), TrNoop("Press")},
    {TrNoop("B"), TrNoop("Back")},
    {TrNoop("X"), TrNoop("Marks on or off")},
    {TrNoop("Y"), TrNoop("Choose what A places")},
    {TrNoop("Shoulders"), TrNoop("Undo, redo")},
    {TrNoop("Start"), TrNoop("Pause")},
};

// A line of text is about this many times its size high.
constexpr float LINE_HEIGHT = 1.2f;

void KeyTable(Element area, std::span<const KeyRow> rows, float rowHeight, float keysWidth,
              float fontSize) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = static_cast<float>(i) * rowHeight;
        Element row = area.Child("Row" + std::to_string(i + 1));
        row.Top(rowHeight, {0, y, 0, 0});
        // A keycap: the dough of the buttons, a little inset from its row.
        Element cap = row.Child("Keys");
        cap.Dock(Side::Left, keysWidth, {0, 2, 0, 2});
        cap.Panel(Palette::active.doughFace, static_cast<int>(rowHeight / 2 - 2));
        // A row too low for two lines at the smallest size a label shrinks
        // to keeps its captions on one line: a long one shrinks instead of
        // breaking over the row below.
        engine::Text* keys = cap.Child("Text")
                                 .Stretch({8, 0, 8, 0})
                                 .Label(platform::Tr(rows[i].keys), fontSize,
                                        engine::Alignment::MiddleCenter, Palette::INK);
        engine::Text* action = row.Child("Action")
                                   .Stretch({keysWidth + 14, 0, 0, 0})
                                   .Label(platform::Tr(rows[i].action), fontSize,
                                          engine::Alignment::MiddleLeft, Palette::INK);
        const bool twoLines = rowHeight >= 2 * LINE_HEIGHT * keys->minFontSize;
        keys->wrap = action->wrap = twoLines;
    }
}

}  // namespace content

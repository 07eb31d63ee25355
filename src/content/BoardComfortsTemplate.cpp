// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/BoardViewTemplate.h"
#include "content/PlayLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Translate.h"
#include "screens/board/BoardComforts.h"
#include "screens/board/BoardUI.h"
#include "widgets/AccessibleLabel.h"

namespace {

using namespace play_layout;
using engine::Color;
using engine::SceneObject;

void Say(SceneObject* o, const std::string& text) {
    o->AddComponent<AccessibleLabel>()->text = text;
}

// A digit on a dark badge, hidden until the digits are on.
SceneObject* DigitBadge(SceneObject* parent, engine::Vector2 anchor, engine::Vector2 offset,
                        float size) {
    SceneObject* badge = Place("Digit", parent, anchor, offset, {size, size});
    Picture(badge, "sprites/digit_badge");
    Label(Stretch("Text", badge), "", size * 0.72f, CREAM);
    badge->SetActive(false);
    return badge;
}

}  // namespace

void content::AddBoardComforts(BoardUI* ui) {
    SceneObject* root = ui->sceneObject();
    auto* comforts = root->AddComponent<BoardComforts>();

    // The same topping as the selected or carried one: a display state of
    // its own, over the highlight and selection and under the topping.
    SceneObject* tile = ui->tileTemplate.get();
    SceneObject* same = Stretch("Same", tile);
    Picture(same, "sprites/tile_same");
    same->SetSiblingIndex(
        ui->tileTemplate->GetComponent<TileView>()->selectedGO->GetSiblingIndex() + 1);
    same->SetActive(false);
    DigitBadge(tile->Find("Icon"), {1, 0}, {-7, 7}, 16);
    Say(tile, "");

    // Each mark: a ring when it is the same topping, and its digit.
    SceneObject* pencil = ui->pencilTemplate.get();
    SceneObject* ring = Stretch("Ring", pencil, -1.5f);
    Picture(ring, "sprites/pencil_ring");
    ring->SetActive(false);
    // A mark is too small for a badge beside it: with the digits on, the
    // mark shows its digit in its place instead (the comforts hide the
    // picture under it).
    SceneObject* markDigit = Stretch("Digit", pencil);
    Label(Stretch("Text", markDigit), "", 12, INK);
    markDigit->SetActive(false);

    SceneObject* tray = ui->containerTemplate.get();
    DigitBadge(tray, {0, 1}, {14, -14}, 26);
    Say(tray, "");

    // Undo and redo at the start of the row of controls beside the board,
    // the notes switch of tap to place next to the clear button at its end.
    SceneObject* bar = Stretch("Comforts", ui->controlsGO.get());
    bar->SetAsFirstSibling();
    comforts->undoButton =
        IconButton("UndoButton", bar, {0, 0.5f}, {30, 0}, 60, "sprites/icon_undo", CRUST);
    Say(comforts->undoButton->sceneObject(), "undo");
    comforts->redoButton =
        IconButton("RedoButton", bar, {0, 0.5f}, {96, 0}, 60, "sprites/icon_redo", CRUST);
    Say(comforts->redoButton->sceneObject(), "redo");
    comforts->notesButton =
        IconButton("NotesButton", bar, {1, 0.5f}, {-112, 0}, 60, "sprites/icon_notes", BASIL);
    Say(comforts->notesButton->sceneObject(), platform::Tr("notes: trays toggle marks"));
    SceneObject* notesOn = Stretch("On", comforts->notesButton->topRect->sceneObject(), -5);
    RoundRectGraphic* onRing = Rounded(notesOn, 35, Color{1, 0.85f, 0.25f, 1});
    onRing->hasTop = true;
    notesOn->SetAsFirstSibling();
    notesOn->SetActive(false);
    comforts->notesOnGO = notesOn;

    // The ghost of a carried topping where it would land; in front of the
    // board and trays, behind the carried topping itself.
    SceneObject* ghost = Place("Ghost", root, {0.5f, 0.5f}, {0, 0}, {43, 43});
    comforts->ghost = Picture(ghost, "");
    comforts->ghost->preserveAspect = true;
    comforts->ghost->color = Color{1, 1, 1, 0.65f};
    ghost->SetActive(false);
}

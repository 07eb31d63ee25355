// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/BoardViewTemplate.h"
#include "content/Palette.h"
#include "content/PlayLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Translate.h"
#include "screens/board/BoardUI.h"
#include "screens/board/HintView.h"
#include "widgets/AccessibleLabel.h"

namespace {

using namespace play_layout;
using engine::SceneObject;

}  // namespace

void content::AddBoardHint(BoardUI* ui) {
    SceneObject* root = ui->sceneObject();
    auto* hint = root->AddComponent<HintView>();

    // In the row of controls, between redo and the notes switch.
    hint->hintButton =
        TextButton("HintButton", ui->controlsGO.get(), {0.5f, 0.5f}, {0, 0}, {132, 56},
                   platform::Fill(platform::Tr("Hint %s"), {"25"}), content::Palette::CHEESE, INK);
    hint->hintButton->sceneObject()->AddComponent<AccessibleLabel>()->text = platform::Tr("hint");
    if (SceneObject* caption = hint->hintButton->topRect->sceneObject()->Find("Caption")) {
        hint->captionText = caption->GetComponent<engine::Text>();
    }

    // The hint's sentence over the title and timer while it is shown, so
    // that it goes wherever the window puts the title; clear of the back
    // button on the left and the pause and settings buttons on the right.
    SceneObject* banner = Stretch("HintBanner", ui->topBar.get());
    banner->rectTransform()->SetOffsetMin({92, 10});
    banner->rectTransform()->SetOffsetMax({-152, -10});
    Rounded(banner, 18, content::Palette::CREAM);
    hint->bannerText = Label(Stretch("Text", banner, 10), "", 17, content::Palette::INK);
    hint->bannerText->wrap = true;  // two lines for the longer reasons
    hint->bannerGO = banner;
    banner->SetActive(false);
}

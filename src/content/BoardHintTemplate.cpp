#include "content/BoardViewTemplate.h"
#include "content/Palette.h"
#include "content/PlayLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/board/BoardUI.h"
#include "screens/board/HintView.h"
#include "widgets/AccessibleLabel.h"

namespace {

using namespace play_layout;
using engine::SceneObject;

// The row of the undo and redo buttons under the board, as the comforts
// lay it.
constexpr float BOARD_HEIGHT = 475;
constexpr float BUTTON_ROW = 44 - BOARD_HEIGHT / 2 - 6;

}  // namespace

void content::AddBoardHint(BoardUI* ui) {
    SceneObject* root = ui->sceneObject();
    auto* hint = root->AddComponent<HintView>();

    // Between redo and the notes switch, under the board's middle.
    hint->hintButton = TextButton("HintButton", root, {0.5f, 0.5f}, {0, BUTTON_ROW}, {132, 56},
                                  "Hint 25", content::Palette::CHEESE, INK);
    hint->hintButton->sceneObject()->AddComponent<AccessibleLabel>()->text = "hint";
    if (SceneObject* caption = hint->hintButton->topRect->sceneObject()->Find("Caption")) {
        hint->captionText = caption->GetComponent<engine::Text>();
    }

    // The hint's sentence, under the timer and over the board's top.
    SceneObject* banner = Place("HintBanner", root, {0.5f, 1}, {0, -150}, {488, 72});
    Rounded(banner, 18, CREAM);
    hint->bannerText = Label(Stretch("Text", banner, 12), "", 19, INK);
    hint->bannerText->wrap = true;  // two lines for the longer reasons
    hint->bannerGO = banner;
    banner->SetActive(false);
}

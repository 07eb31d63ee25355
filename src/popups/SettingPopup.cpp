#include "popups/SettingPopup.h"

#include "app/TemplateStore.h"
#include "popups/TOCUtility.h"
#include "state/VersionModel.h"

void SettingPopup::Initialize(std::any /*data*/) {
    OnClick(backButton.get(), [this] { Hide(); });
    OnClick(tutorialButton.get(), [this] { HandleTutorialClick(); });
    OnClick(privacyPolicyButton.get(), [this] { HandlePrivacyPolicyClick(); });
    if (versionText) {
        versionText->text = VersionModel::GetCurrentVersion().ToString();
    }
}

void SettingPopup::HandleTutorialClick() {
    // Over this popup: closing the tutorial comes back here.
    Popup::Show(TemplateStore::store->tutorialPopup.get());
}

void SettingPopup::HandlePrivacyPolicyClick() {
    TOCUtility::Open();
}

#include "screens/menu/MoveSelectUI.h"

#include "app/Main.h"
#include "engine/core/SceneObject.h"
#include "state/StateManager.h"
#include "toppings/TextUtility.h"
#include "widgets/Easing.h"

namespace {

// The entrance: invisible for a second, then 0.4 s to full.
constexpr float REVEAL_DELAY = 1.0f;
constexpr float REVEAL_DURATION = 0.4f;

}  // namespace

void MoveSelectUI::OnCreate() {
    _animator = ValueAnimator::Create(sceneObject(), 0);
    _baseLogoY = logo ? logo->anchoredPosition().y : 0;
    SetValue(0);
    PlaceCoinBalance();
    ShowBalance();
}

void MoveSelectUI::Reveal(bool animated) {
    if (!_animator) {
        return;
    }
    if (!animated) {
        _animator->SetValue(1);
        SetValue(1);
        return;
    }
    _animator->QueueAnimation(1, REVEAL_DURATION, REVEAL_DELAY, Easing::Over);
}

void MoveSelectUI::SetValue(float value) {
    if (logo) {
        logo->SetAnchoredPosition({0, _baseLogoY * value});
    }
    if (group) {
        group->alpha = value;
    }
}

void MoveSelectUI::Update() {
    if (_animator && _animator->isAnimating) {
        SetValue(_animator->value);
    }
    PlaceCoinBalance();
    ShowBalance();
}

void MoveSelectUI::PlaceCoinBalance() {
    Main* root = Main::main.get();
    if (!coinBalance || !coinIcon || root == nullptr || !root->coinTarget) {
        return;
    }
    engine::RectTransform* view = rectTransform();
    engine::SceneObject* parent = sceneObject()->parent();
    if (parent == nullptr) {
        return;
    }
    // The target in the view's own space at rest: the slide moves the view
    // (and the balance with it), so its offset is taken out.
    const engine::Vector3 world = root->coinTarget->position();
    const engine::Vector3 inParent = parent->rectTransform()->worldToLocal().MultiplyPoint(world);
    const engine::Vector3 viewAt = view->localPosition();
    const engine::Vector2 slide = view->anchoredPosition();
    const engine::Vector2 target{inParent.x - (viewAt.x - slide.x),
                                 inParent.y - (viewAt.y - slide.y)};
    // coinBalance is anchored at the view's centre, coinIcon inside it.
    const engine::Vector2 iconOffset = coinIcon->anchoredPosition();
    const engine::Vector2 anchorShift{view->rect().width * (coinBalance->anchorMin().x - 0.5f),
                                      view->rect().height * (coinBalance->anchorMin().y - 0.5f)};
    coinBalance->SetAnchoredPosition(
        {target.x - iconOffset.x - anchorShift.x, target.y - iconOffset.y - anchorShift.y});
}

void MoveSelectUI::ShowBalance() {
    if (!coinBalanceText || Main::state == nullptr || Main::state->coin == nullptr) {
        return;
    }
    const int32_t coins = Main::state->coin->GetCoins();
    if (coins != _shownBalance) {
        _shownBalance = coins;
        coinBalanceText->text = TextUtility::CoinText(coins);
    }
}

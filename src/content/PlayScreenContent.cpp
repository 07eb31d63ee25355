// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PlayScreenContent.h"

#include "content/BoardViewTemplate.h"
#include "content/CoinTemplate.h"
#include "content/ResultPopupTemplate.h"
#include "content/ToppingTemplate.h"

// Runs the four template builders in turn and assigns each result to its own slot of the caller's
// store, replacing what the slot held before.
void content::FillPlayScreen(TemplateStore& templates) {
    templates.boardUI = BoardViewTemplate();
    templates.topping = ToppingTemplate();
    templates.resultPopup = ResultPopupTemplate();
    templates.coin = CoinTemplate();
}

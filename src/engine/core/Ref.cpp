// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Ref.h"

#include "engine/core/RefRemapper.h"

namespace engine {

// Reports handles to the active RefRemapper, if there is one: a handle constructed or assigned
// from another records its own address there, and its destructor takes the address out again.
RefBase::RefBase(const RefBase& o) : _token(o._token) {
    Register();
}

// The remapper knows handles by address, so a moved handle must register its new place.
RefBase::RefBase(RefBase&& o) noexcept : _token(std::move(o._token)) {
    Register();
}

RefBase& RefBase::operator=(const RefBase& o) {
    if (this == &o) {
        return *this;
    }
    _token = o._token;
    Register();
    return *this;
}

RefBase& RefBase::operator=(RefBase&& o) noexcept {
    _token = std::move(o._token);
    Register();
    return *this;
}

RefBase::~RefBase() {
    if (RefRemapper* r = RefRemapper::Active()) {
        r->Forget(this);
    }
}

void RefBase::Register() {
    if (RefRemapper* r = RefRemapper::Active()) {
        r->Remember(this);
    }
}

}  // namespace engine

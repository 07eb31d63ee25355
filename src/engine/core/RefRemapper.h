// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine {

// While one lives, every Ref that is copied is remembered; Apply() then
// points each remembered Ref whose target was copied at that copy. Used by
// Instantiate around the copying of a hierarchy.
class RefRemapper {
  public:
    RefRemapper();
    ~RefRemapper();
    RefRemapper(const RefRemapper&) = delete;
    RefRemapper& operator=(const RefRemapper&) = delete;

    static RefRemapper* Active();

    void Map(const Object* original, const Object* copy);
    // The copy made of `original`, or null.
    Object* CopyOf(const Object* original) const;
    // Stops remembering and retargets the remembered Refs.
    void Apply();

    void Remember(RefBase* ref) { _refs.insert(ref); }
    void Forget(RefBase* ref) { _refs.erase(ref); }

  private:
    std::unordered_set<RefBase*> _refs;
    std::unordered_map<const Object::Token*, std::shared_ptr<Object::Token>> _map;
    RefRemapper* _outer;
};

}  // namespace engine

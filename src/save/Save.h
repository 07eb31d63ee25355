// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "save/IFlagDictionnary.h"
#include "save/PlayerPrefFlagDictionnary.h"
#include "save/Serializer.h"

// The save facade: flags and integers under "<id>/<key>", and the model
// records under their bare names ("highscore", "board", "topping").
// It keeps nothing in memory besides its id: every call goes to the current
// preference store at once.
class Save : public IFlagDictionnary {
  public:
    explicit Save(std::string id);

    const std::string& id() const { return _id; }

    // Wipes the whole preference store, unprefixed keys included.
    void Clear();
    void ClearFlags() override;
    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    bool HasFlag(const std::string& key) override;
    void SetFlag(const std::string& key) override;
    void SetFlag(const std::string& key, bool value) override;

    // A model record under its bare name: none when it is missing or
    // unreadable (with a warning). The model describes itself to the record
    // codec beside its own class.
    template <class Model>
    std::optional<Model> Load(const std::string& recordName) {
        return Serializer<Model>(recordName).Load();
    }
    template <class Model>
    bool Store(const std::string& recordName, const Model& model) {
        return Serializer<Model>(recordName).Save(model);
    }

  private:
    std::string GetKey(const std::string& key) const { return _id + "/" + key; }

    std::string _id;
    PlayerPrefFlagDictionnary _dictionnary;
};

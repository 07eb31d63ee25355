/*
 * Forwards flags and integers to the preference store under keys prefixed with the save id, and
 * hands each model record to a serializer made for that one call. The record keys carry no id, so
 * two saves with different ids share the same records. Loading answers an optional, so callers
 * have to handle a record that is absent.
 */
#include "state/Save.h"

#include "state/Serializer.h"
#include "state/SudokuGameSerializer.h"

Save::Save(std::string id) : _id(std::move(id)) {}

void Save::Clear() {
    ClearFlags();
}

void Save::ClearFlags() {
    _dictionnary.ClearFlags();
}

int32_t Save::GetInt(const std::string& key) {
    return _dictionnary.GetInt(GetKey(key));
}

void Save::SetInt(const std::string& key, int32_t value) {
    _dictionnary.SetInt(GetKey(key), value);
}

bool Save::HasFlag(const std::string& key) {
    return _dictionnary.HasFlag(GetKey(key));
}

void Save::SetFlag(const std::string& key) {
    _dictionnary.SetFlag(GetKey(key));
}

void Save::SetFlag(const std::string& key, bool value) {
    _dictionnary.SetFlag(GetKey(key), value);
}

std::optional<HighscoreState::Model> Save::LoadHighscore() {
    return GetHighscoreSerializer().Load();
}

void Save::SaveHighscore(const HighscoreState::Model& model) {
    GetHighscoreSerializer().Save(model);
}

std::optional<BoardState::Model> Save::LoadBoard() {
    return GetBoardSerializer().Load();
}

void Save::SaveBoard(const BoardState::Model& model) {
    GetBoardSerializer().Save(model);
}

// SavedRecords pairs the same key with the same model, so a rename here has to be made there too,
// and a record stored under the old key would no longer be found.
Serializer<HighscoreState::Model> Save::GetHighscoreSerializer() {
    return Serializer<HighscoreState::Model>("highscore");
}

Serializer<BoardState::Model> Save::GetBoardSerializer() {
    return Serializer<BoardState::Model>("board");
}

std::optional<ToppingState::Model> Save::LoadTopping() {
    return GetToppingSerializer().Load();
}

void Save::SaveTopping(const ToppingState::Model& model) {
    GetToppingSerializer().Save(model);
}

Serializer<ToppingState::Model> Save::GetToppingSerializer() {
    return Serializer<ToppingState::Model>("topping");
}

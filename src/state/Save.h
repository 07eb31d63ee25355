#pragma once

#include <optional>
#include <string>

#include "state/BoardState.h"
#include "state/HighscoreState.h"
#include "state/IFlagDictionnary.h"
#include "state/PlayerPrefFlagDictionnary.h"

#include "toppings/ToppingState.h"

template <class X>
class Serializer;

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

    std::optional<HighscoreState::Model> LoadHighscore();
    void SaveHighscore(const HighscoreState::Model& model);
    std::optional<BoardState::Model> LoadBoard();
    void SaveBoard(const BoardState::Model& model);
    // ToppingState::Model describes itself to the record codec in its header.
    std::optional<ToppingState::Model> LoadTopping();
    void SaveTopping(const ToppingState::Model& model);

  private:
    std::string GetKey(const std::string& key) const { return _id + "/" + key; }
    static Serializer<HighscoreState::Model> GetHighscoreSerializer();
    static Serializer<BoardState::Model> GetBoardSerializer();
    static Serializer<ToppingState::Model> GetToppingSerializer();

    std::string _id;
    PlayerPrefFlagDictionnary _dictionnary;
};

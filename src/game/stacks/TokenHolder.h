// The piles on which a station's earnings wait for the player.
#pragma once

#include "engine/core/Data.h"
#include "game/stacks/Holder.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

class IinventoryItem;

/// Something lying about that stands for money.
class Collectible : public ITransportable {
public:
    CurrencyExchangeItem currency;

private:
    /// Back in its pool, it must not go on bouncing or growing.
    void OnDisabled() override;
};

class TokenInstance final : public Collectible {};
class TokenInstance_Gem final : public Collectible {};

/// A pile of pooled tokens.
template <class Token>
class TokenStack : public ItemHolder<Token, TokenOrganizer_Model> {
public:
    using Tokens = std::vector<Ref<Token>>;

    void Push(Token& token);
    Ref<Token> Pop();
    /// Returns the top token to its pool; false if there was none.
    bool PopDestroy();
    /// Empties the pile. The tokens stay where they lie, for the caller to put away.
    Tokens TakeAll() { return std::exchange(this->_items, {}); }

    int TokensCount() const { return this->Count(); }
    bool HasToken() const { return !this->IsEmpty(); }
    void SetParent(IinventoryItem& station);
    /// The id under which collected earnings are credited.
    const std::string& ParentId() const;

    Ref<IinventoryItem> parent;
};

/// A pile of cash. Its worth has nothing to do with the number of tokens that show it.
class TokenHolder final : public TokenStack<TokenInstance> {
public:
    void AddTokenAmount(int amount);

    int TokensAmount = 0;
};

/// A pile of gems, each worth one. A full pile shows no more tokens than a pile of cash; the gems beyond are counted.
class TokenHolder_Gem final : public TokenStack<TokenInstance_Gem> {
public:
    /// Lays a gem from the pool, coming from `from`, or only counts it if the pile is full.
    void AddGem(Vec3 from);
    /// Every gem that waits on the pile, shown or not.
    int GemsCount() const { return TokensCount() + unshownGems; }

    int unshownGems = 0;
};

void ReturnToPool(TokenInstance& token);
void ReturnToPool(TokenInstance_Gem& token);

/// How piles of cash grow. One is shared by all of them.
struct TokenScaleSO : Referable {
    explicit TokenScaleSO(const Data& data);
    static TokenScaleSO& Load() { return DataAsset<TokenScaleSO>("TokenScale"); }

    Vec3 ScaleAmount;
    float ScaleDuration;       ///< Seconds.
    int TokenInstantiateCount; ///< The most tokens that a pile shows.
};

/// Shows one more token's worth on a pile: a new token while there is room, then each grows in turn.
class MakeToken final : public Component {
public:
    void Creat(TokenHolder& holder);

private:
    int _tokenIndex = 0;
};

} // namespace Quillmont

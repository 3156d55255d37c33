/*
 * Lays tokens on piles, takes them off and returns them to their pools. A pile of cash keeps its
 * worth in TokensAmount, apart from the tokens that show it, whereas a pile of gems counts its
 * tokens plus those that found no room. Both stop adding tokens at TokenInstantiateCount; past
 * that, MakeToken enlarges the tokens already there.
 */
#include "game/stacks/TokenHolder.h"

#include "game/kernel/OfficeModel.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/ObjectStackJuicy.h"
#include "game/stations/Table.h"

namespace Quillmont {

void Collectible::OnDisabled() {
    Tween::KillAll(Self());
}

void ReturnToPool(TokenInstance& token) {
    CurrentOffice().tokenPool->Return(token);
}

void ReturnToPool(TokenInstance_Gem& token) {
    CurrentOffice().tokenPool_Gem->Return(token);
}

// The bounce returns the token to its slot by itself, also when it is cut short.
template <class Token>
void TokenStack<Token>::Push(Token& token) {
    // Added before it is placed, because its slot is worked out from Count() - 1.
    this->_items.push_back(token);
    this->Adopt(token);
    token.Self().SetLocalRotation(kNoRotation);
    ObjectStackJuicy::StackStorage(token.Self(), this->SlotOf(token, this->Count() - 1, HolderSpace::World));
    this->NameTop("tokenCreator ");
}

template <class Token>
Ref<Token> TokenStack<Token>::Pop() {
    if (HasToken()) return this->TakeAt(this->Count() - 1);
    Log::Problem("There is no tokenCreator to transport");
    return nullptr;
}

template <class Token>
bool TokenStack<Token>::PopDestroy() {
    if (!HasToken()) return false;
    // Pop can return null, but not here, as HasToken has just been tested.
    ReturnToPool(*Pop());
    return true;
}

template <class Token>
void TokenStack<Token>::SetParent(IinventoryItem& station) {
    parent = station;
}

template <class Token>
const std::string& TokenStack<Token>::ParentId() const {
    // SetParent must have been called before this.
    return parent->ItemInventoryID();
}

// The member bodies live in this source file, so a further token type needs its own line here to
// link.
template class TokenStack<TokenInstance>;
template class TokenStack<TokenInstance_Gem>;

void TokenHolder::AddTokenAmount(int amount) {
    // The sum is made in 64 bits and capped: 2,147,483,000 plus 1,000 gives 2,147,483,647 instead
    // of overflowing.
    TokensAmount = int(std::min<int64_t>(int64_t(TokensAmount) + amount, std::numeric_limits<int>::max()));
}

void TokenHolder_Gem::AddGem(Vec3 from) {
    if (TokensCount() >= TokenScaleSO::Load().TokenInstantiateCount) {
        // The gem is not lost: GemsCount adds these to the tokens that lie on the pile.
        unshownGems = int(std::min<int64_t>(int64_t(unshownGems) + 1, std::numeric_limits<int>::max()));
        return;
    }
    TokenInstance_Gem& gem = CurrentOffice().tokenPool_Gem->Request();
    gem.Self().SetPosition(from);
    Push(gem);
}

TokenScaleSO::TokenScaleSO(const Data& data)
    : ScaleAmount(data.Get<Vec3>("ScaleAmount")),
      ScaleDuration(data.Get<float>("ScaleDuration")),
      TokenInstantiateCount(data.Get("TokenInstantiateCount", 9)) {}

void MakeToken::Creat(TokenHolder& holder) {
    const TokenScaleSO& growth = TokenScaleSO::Load();
    if (holder.TokensCount() >= growth.TokenInstantiateCount) {
        Object& token = holder.ObjectAt(_tokenIndex);
        Tween::Scale(token, token.LocalScale() + growth.ScaleAmount, growth.ScaleDuration);
        // With a limit of 9, the first nine calls lay tokens, the tenth enlarges token 0, the
        // eleventh token 1, and the nineteenth comes back to token 0.
        _tokenIndex = (_tokenIndex + 1) % growth.TokenInstantiateCount;
        return;
    }
    // Laying a token means the pile has room again, so the next round of growth begins at its
    // first token.
    _tokenIndex = 0;
    holder.Push(CurrentOffice().tokenPool->Request());
}

} // namespace Quillmont

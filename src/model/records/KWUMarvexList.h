#pragma once
// TMarvexList<T>: the family's owning list of keyed records, in the order they
// were added, with look-up by key.
//
// The list owns its items: destroying, clearing or removing frees them, and
// an item leaves the list alive only through Extract (or a move of the whole
// list). It never holds a null item, so every item it answers can be used.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/records/KWUMarvexObject.h"
#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex {

template <std::derived_from<TMarvexObject> T>
class TMarvexList {
 public:
  using Itens = std::vector<std::unique_ptr<T>>;

  TMarvexList() = default;
  virtual ~TMarvexList() = default;
  TMarvexList(TMarvexList&&) noexcept = default;
  TMarvexList& operator=(TMarvexList&&) noexcept = default;

  Integer Count() const { return static_cast<Integer>(FItens.size()); }

  // Appends `Obj` and answers its index; a null `Obj` is refused with -1 and
  // adds nothing.
  Integer Add(std::unique_ptr<T> Obj) {
    if (!Obj) return -1;
    FItens.push_back(std::move(Obj));
    return Count() - 1;
  }

  // True when some item's key is exactly `pChave`.
  bool Exists(std::string_view pChave) const { return Procura(pChave) != nullptr; }
  // A numeric key is looked up as its decimal text.
  bool Exists(Int64 pChave) const { return Exists(std::to_string(pChave)); }

  // The first item, in list order, whose key is exactly `pChave`; null when
  // there is none. The list keeps ownership.
  T* GetPelaChave(std::string_view pChave) { return Procura(pChave); }
  const T* GetPelaChave(std::string_view pChave) const { return Procura(pChave); }
  T* GetPelaChave(Int64 pChave) { return Procura(std::to_string(pChave)); }
  const T* GetPelaChave(Int64 pChave) const { return Procura(std::to_string(pChave)); }

  // The item at `pIndice` (from 0); an index outside the list raises Exception.
  T& Items(Integer pIndice) { return *FItens[Confere(pIndice)]; }
  const T& Items(Integer pIndice) const { return *FItens[Confere(pIndice)]; }
  T& operator[](Integer pIndice) { return Items(pIndice); }
  const T& operator[](Integer pIndice) const { return Items(pIndice); }
  // The first item; an empty list raises Exception.
  T& First() { return Items(0); }
  const T& First() const { return Items(0); }

  // Frees the item at `pIndice`; an index outside the list raises Exception.
  void Delete(Integer pIndice) { FItens.erase(FItens.begin() + Confere(pIndice)); }
  // Frees `pItem` when the list holds it; answers its former index, else -1.
  Integer Remove(const T* pItem) {
    for (Integer i = 0; i < Count(); ++i) {
      if (FItens[i].get() == pItem) {
        Delete(i);
        return i;
      }
    }
    return -1;
  }
  // Takes the item at `pIndice` out of the list without freeing it.
  std::unique_ptr<T> Extract(Integer pIndice) {
    std::unique_ptr<T> item = std::move(FItens[Confere(pIndice)]);
    FItens.erase(FItens.begin() + pIndice);
    return item;
  }
  // Frees every item.
  void Clear() { FItens.clear(); }

  // Walks the items in order: `for (const auto& item : lista) item->Chave()`.
  typename Itens::const_iterator begin() const { return FItens.begin(); }
  typename Itens::const_iterator end() const { return FItens.end(); }

 protected:
  // Takes every item of `pOrigem`, in its order, after this list's items;
  // `pOrigem` is left empty. Merging a list into itself changes nothing.
  void MoveItens(TMarvexList& pOrigem) {
    if (&pOrigem == this) return;
    FItens.reserve(FItens.size() + pOrigem.FItens.size());
    for (std::unique_ptr<T>& item : pOrigem.FItens) FItens.push_back(std::move(item));
    pOrigem.FItens.clear();
  }

 private:
  // Linear on purpose: lists are short and keys need not be unique (the
  // first match wins).
  T* Procura(std::string_view pChave) const {
    for (const std::unique_ptr<T>& item : FItens)
      if (item->Chave() == pChave) return item.get();
    return nullptr;
  }

  std::size_t Confere(Integer pIndice) const {
    if (pIndice < 0 || pIndice >= Count())
      throw Exception("Índice de lista fora dos limites (" + std::to_string(pIndice) + ").");
    return static_cast<std::size_t>(pIndice);
  }

  Itens FItens;
};

}  // namespace marvex

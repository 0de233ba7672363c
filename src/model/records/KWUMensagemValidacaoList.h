#pragma once
// TMensagemValidacaoList: the messages of one or more checks, owned by the
// list, and their rendering as one text for people.

#include <memory>
#include <string>

#include "model/records/KWUMarvexList.h"
#include "model/records/KWUMensagemValidacao.h"
#include "platform/Types.h"

namespace marvex {

class TMensagemValidacaoList : public TMarvexList<TMensagemValidacao> {
 public:
  // Appends a message and answers its index; a null message: -1, nothing added.
  using TMarvexList::Add;

  // The number the next new message gets: Count + 1.
  Integer GetProximoCodigo() const { return Count() + 1; }

  // A new message keyed with GetProximoCodigo and stamped with the current
  // local time. It is not added: the caller owns it until it adds it, so two
  // New calls without an Add between them give the same key.
  std::unique_ptr<TMensagemValidacao> New(TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                          const std::string& pMensagem) const;
  // New with the same arguments, added to this list; the list owns it.
  TMensagemValidacao& AddNew(TEnumTipMsg pTipo, const std::string& pIdentificacao,
                             const std::string& pMensagem);

  // Moves every message of `pList`, in its order, after this list's messages;
  // `pList` is left empty, so each message keeps exactly one owner.
  void Merge(TMensagemValidacaoList&& pList) { MoveItens(pList); }

  // The first `pLimiteMensagens` messages as one text, grouped as errors,
  // warnings, debug and information whatever their order, each group in list
  // order. With `pExibeTipo` a group opens with its kind ("Erro: ") and its
  // messages follow on lines of their own; without it each message is its
  // identification (when there is one), a space, its text and a line break.
  // Messages beyond the limit are counted in a last line "Mais (n)
  // mensagens...". No messages give an empty text. Lines end with CR LF.
  std::string GetAllMessages(Integer pLimiteMensagens, bool pExibeTipo) const;
};

}  // namespace marvex

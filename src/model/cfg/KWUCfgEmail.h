#pragma once
// TCfgEmail: how the company sends its documents, boletos and quotations by
// e-mail: the mail server and its account, and the subject and body of each
// kind of mail. The account's password is never written to a log line or an
// exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgEmail {
 public:
  std::string Host;  // mail server
  Integer Porta = 0;
  TEnumEmailCriptografia Criptografia = TEnumEmailCriptografia::ecSemCriptografia;
  std::string Usuario;
  std::string Senha;
  std::string Endereco;   // e-mail address
  std::string Remetente;  // sender
  std::string EmailCCO;   // blind-copy address

  // True until 240 minutes after DataDaFalhaNaAutenticacao; false when no
  // failure is stored, or its date is no date of the calendar. The flag
  // clears by itself: the date is never reset.
  bool FalhaNaAutenticacao() const;
  TDateTime DataDaFalhaNaAutenticacao;  // the last authentication failure

  std::string AssuntoDFe;  // subject of document mails
  std::string MensagemNFCe;
  std::string MensagemNFe;
  std::string MensagemCCe;  // correction letters
  std::string MensagemSAT;
  std::string MensagemCTe;
  std::string MensagemMDFe;
  TEnumEnvioEmail EnviaEmail = TEnumEnvioEmail::eeNaoEnvia;
  bool EnvioUnico = false;
  std::string AssuntoBoleto;
  std::string MensagemBoleto;
  std::string AssuntoCotacao;
  std::string AssuntoCotacaoVencedora;
  std::string MensagemCotacao;
  std::string MensagemCotacaoVencedora;
  std::string AssuntoCancelamentoDFe;  // subject of cancellation mails
  std::string MensagemCancelamentoNFCe;
  std::string MensagemCancelamentoNFe;
  std::string MensagemCancelamentoSAT;
  std::string MensagemCancelamentoCTe;
  std::string MensagemCancelamentoMDFe;

  // Host to MensagemCancelamentoMDFe in the order above.
  static std::span<const TPropriedade<TCfgEmail>> Propriedades();
};

}  // namespace marvex

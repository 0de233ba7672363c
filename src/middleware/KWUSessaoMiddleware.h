#pragma once
// TSessaoMiddleware: one client's session with the middleware. It holds what
// a client sends when it opens a session, the company, user and branch, the
// middleware server's address, and the session's CNPJ and CPF look-up
// components, made on first use.

#include <memory>
#include <string>

#include "fiscalpack/PackPAF.h"
#include "model/enum/KWUEnumeradores.h"
#include "model/records/KWUMarvexObject.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

// Texts hold UTF-8; the fields the middleware keeps in its code page
// (Assinatura, NomeSistema, NomeMaquina, VersaoSistema, UserOS,
// CodigoUsuario, IPMiddlewareServidor, FilialUsuario) are converted where
// their bytes go out.
class TSessaoMiddleware : public TMarvexObject {
 public:
  // A session keyed `pChave` (after the key rule) that asks for simple
  // replies; every other field empty or zero, and no look-up component yet.
  explicit TSessaoMiddleware(const std::string& pChave = {});
  // Frees the CNPJ look-up, then the CPF one, when they were made.
  ~TSessaoMiddleware() override;
  // A session owns its components: it is neither copied nor moved.
  TSessaoMiddleware(const TSessaoMiddleware&) = delete;
  TSessaoMiddleware& operator=(const TSessaoMiddleware&) = delete;

  Integer VersaoLayout = 0;   // layout of the session data (clients send 2)
  Integer CodigoEmpresa = 0;  // integer code of the client company
  std::string Assinatura;     // signature
  std::string NomeSistema;    // the client system's name
  TDateTime DataSolicitacao;  // when the session was asked for
  std::string NomeMaquina;    // the client computer's name
  std::string VersaoSistema;  // the client system's version
  std::string UserOS;         // the client's operating-system user
  Integer VersaoBase = 0;     // the client's database version
  TEnumConexaoMiddlewareTipoRetorno TipoRetorno =
      TEnumConexaoMiddlewareTipoRetorno::TEnumConexaoMiddlewareTipoRetorno_Simples;
  std::string CNPJ;  // the company's registration number
  std::string CodigoUsuario;
  Integer PortaMiddlewareServidor = 0;
  std::string IPMiddlewareServidor;
  std::string FilialUsuario;  // the user's branch

  // The session's CNPJ look-up, made and configured by the factory on the
  // first call after construction or ACBrConsultaCNPJFree; the session
  // keeps it.
  TACBrConsultaCNPJ* ACBrConsultaCNPJ();
  // The same for the CPF look-up.
  TACBrConsultaCPF* ACBrConsultaCPF();
  // Free the look-up, so that the next read makes a new one; nothing
  // happens when there is none.
  void ACBrConsultaCNPJFree();
  void ACBrConsultaCPFFree();

 private:
  std::unique_ptr<TACBrConsultaCNPJ> FACBrConsultaCNPJ;
  std::unique_ptr<TACBrConsultaCPF> FACBrConsultaCPF;
};

}  // namespace marvex

#pragma once
// TCfgWebService: the tax authority's web services as the company uses them:
// environment, state, asynchronous processing, time-outs, and the windows in
// which the contingency web services (SVC) of NF-e, CT-e and MDF-e are used.
//
// A contingency window starts at DataInicioSVC<doc> and lasts
// UtilizarSVC<doc>Horas hours. Its remaining hours and whether it is in force
// are computed against the current local time on every read.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgWebService {
 public:
  Integer Ambiente = 0;  // 0 production, 1 homologation
  std::string UF;        // two-letter state code of the web services
  bool ProcessamentoAssincronoNFe = false;
  bool ProcessamentoAssincronoCTe = false;
  bool ProcessamentoAssincronoMDFe = false;
  Integer TimeOutNFe = 30;           // seconds
  Integer TimeOutNFCe = 3;           // seconds
  Integer TimeOutWebService = 120;   // seconds
  Integer TimeOutInutilizacao = 60;  // time-out of number voiding requests

  bool UtilizarSVCNFe = false;  // contingency requested for NF-e
  Integer UtilizarSVCNFeHoras = 0;
  TDateTime DataInicioSVCNFe;
  bool UtilizarSVCCTe = false;
  Integer UtilizarSVCCTeHoras = 0;
  TDateTime DataInicioSVCCTe;
  bool UtilizarSVCMDFe = false;
  Integer UtilizarSVCMDFeHoras = 0;
  TDateTime DataInicioSVCMDFe;

  // True when the contingency is requested and its window has hours left.
  bool AtivarSVCNFe() const;
  // 0 once the window has ended (or never began: start 0, 0 hours, or a start
  // that is no date of the calendar: infinite, not a number, outside years 1
  // to 9999); else the whole hours left plus one, so any part of an hour
  // counts as an hour.
  Integer HorasRestantesSVCNFe() const;
  bool AtivarSVCCTe() const;
  Integer HorasRestantesSVCCTe() const;
  bool AtivarSVCMDFe() const;
  Integer HorasRestantesSVCMDFe() const;

  // Ambiente to HorasRestantesSVCMDFe in the order above.
  static std::span<const TPropriedade<TCfgWebService>> Propriedades();
};

}  // namespace marvex

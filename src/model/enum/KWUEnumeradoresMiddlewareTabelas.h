#pragma once
// The tables of the middleware service and method names; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresMiddleware.h"
#include "model/enum/KWUEnumeradoresNomesMiddlewareTabelas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumServicosAPI, 15> kServicosAPI{
    .nome = "TEnumServicosAPI",
    .linhas = {{
        {TEnumServicosAPI::TEnumServicosAPI_NaoEncontrado, "", "", 0, kCodigoLevanta},
        {TEnumServicosAPI::TEnumServicosAPI_TConexaoAPI, "", "TConexaoAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TNFeAPI, "", "TNFeAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TCTeAPI, "", "TCTeAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TMDFeAPI, "", "TMDFeAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TMercaloAPI, "", "TMercaloAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TImpressoraNaoFiscalAPI, "", "TImpressoraNaoFiscalAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TNFeLocalAPI, "", "TNFeLocalAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TSSLAPI, "", "TSSLAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TSSLLocalAPI, "", "TSSLLocalAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TPAFAPI, "", "TPAFAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TPafLocalAPI, "", "TPafLocalAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TMercaloLocalAPI, "", "TMercaloLocalAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TConexaoLocalAPI, "", "TConexaoLocalAPI", 0},
        {TEnumServicosAPI::TEnumServicosAPI_TMiddlewareAPI, "", "TMiddlewareAPI", 0},
    }},
    .regras = {.codigo = {.celula = {Forma::EnumeradorInvalido, "TEnumServicos"}},
               .doCodigo = {.falha = Levanta(Forma::ValorInvalido, "TEnumServicos")}},
};
MARVEX_CONFERE_TABELA(kServicosAPI);

inline constexpr Tipo<TEnumServicos_TConexaoAPI, 11> kServicos_TConexaoAPI{
    .nome = "TEnumServicos_TConexaoAPI",
    .linhas = {{
        {TEnumServicos_TConexaoAPI::TConexaoAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_ConectaMiddleware, "", "ConectaMiddleware", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_TestaComunicacao, "", "TestaComunicacao", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_Sobre, "", "Sobre", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_MiddlewareOnline, "", "MiddlewareOnline", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_ConsultaImpressora, "", "ConsultaImpressora", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_CadastrarAlterarEmpresa, "", "CadastrarAlterarEmpresa", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_CadastraXML, "", "CadastraXML", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_ExcluiDocumentosEmHomologacao, "", "ExcluiDocumentosEmHomologacao", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_Token, "", "token", 0},
        {TEnumServicos_TConexaoAPI::TConexaoAPI_ValidaSessao, "", "validasessao", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TConexaoAPI::TConexaoAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TConexaoAPI);

inline constexpr Tipo<TEnumServicos_TConexaoLocalAPI, 3> kServicos_TConexaoLocalAPI{
    .nome = "TEnumServicos_TConexaoLocalAPI",
    .linhas = {{
        {TEnumServicos_TConexaoLocalAPI::TConexaoLocalAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TConexaoLocalAPI::TConexaoLocalAPI_Sobre, "", "Sobre", 0},
        {TEnumServicos_TConexaoLocalAPI::TConexaoLocalAPI_TestaComunicacao, "", "TestaComunicacao", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(
                                TEnumServicos_TConexaoLocalAPI::TConexaoLocalAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TConexaoLocalAPI);

inline constexpr TextoExtra<TEnumServicos_TNFeAPI> kServicos_TNFeAPIExtras[] = {
    {"CancelaNFSePeloRPS", TEnumServicos_TNFeAPI::TNFeAPI_CancelaNFSePeloRPS},
};
inline constexpr Tipo<TEnumServicos_TNFeAPI, 60> kServicos_TNFeAPI{
    .nome = "TEnumServicos_TNFeAPI",
    .linhas = {{
        {TEnumServicos_TNFeAPI::TNFeAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaSEFAZ, "", "AutenticaSEFAZ", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ProcessaXMLs, "", "ProcessaXMLs", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_HoraSefazOnline, "", "HoraSefazOnline", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_CancelarNFeSEFAZ, "", "CancelarNFeSEFAZ", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_CancelarNFe, "", "CancelarNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_CancelarNFCe, "", "CancelarNFCe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_CancelaCFeSAT, "", "CancelaCFeSAT", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_Token, "", "Token", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_TokenID, "", "TokenID", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_Certificado, "", "Certificado", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SenhaCertificado, "", "SenhaCertificado", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaCFeSAT, "", "AutenticaCFeSAT", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConverteArqNF, "", "ConverteArqNF", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ValidaArqNF, "", "ValidaArqNF", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaArqNF, "", "AutenticaArqNF", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaCFeSATArqNF, "", "AutenticaCFeSATArqNF", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultaXMLAutenticado, "", "ConsultaXMLAutenticado", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SATAtivo, "", "SATAtivo", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_InutilizaSEFAZ, "", "InutilizaSEFAZ", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ReplicaDadosGuarda, "", "ReplicaDadosGuarda", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GetProximaNota, "", "GetProximaNota", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SetProximaNota, "", "SetProximaNota", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ZerarNumeroNota, "", "ZerarNumeroNota", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_EnviaEmailGuarda, "", "EnviaEmailGuarda", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_CartaCorrecao, "", "CartaCorrecao", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SefazOnLine, "", "SefazOnLine", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ImprimeDANFE, "", "ImprimeDANFE", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultaNF, "", "ConsultaNF", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GetUltimaNota, "", "GetUltimaNota", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaNFSeAssinc, "", "AutenticaNFSeAssinc", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ImprimeDANFEPeloXML, "", "ImprimeDANFEPeloXML", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ImprimeEventoNFe, "", "ImprimeEventoNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_EnviaRPSsParaPrefeitura, "", "EnviaRPSsParaPrefeitura", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultaRPSsNaPrefeitura, "", "ConsultaRPSsNaPrefeitura", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SituacaoGuarda, "", "SituacaoGuarda", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SituacaoGuardaParaNFSe, "", "SituacaoGuardaParaNFSe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaErpNFeSefaz, "", "AutenticaErpNFeSefaz", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultaStatusOperacionalSAT, "", "ConsultaStatusOperacionalSAT", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GetGuarda, "", "GetGuarda", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GeraPDFPeloXML, "", "GeraPDFPeloXML", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_RegerarXMLNaGuarda, "", "RegerarXMLNaGuarda", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GeraXMLDFeFromTransacaoPOS, "", "GeraXMLDFeFromTransacaoPOS", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AutenticaCFeSATComplementar, "", "AutenticaCFeSATComplementar", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultaPeloUltimoNSU, "", "ConsultaPeloUltimoNSU", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ManifestarNFe, "", "ManifestarNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GeraPreviaPDFPeloXML, "", "GeraPreviaPDFPeloXML", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_SetImprimirNFe, "", "SetImprimirNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_CancelaNFSePeloRPS, "", "TNFeAPI_CancelaNFSePeloRPS", 0, kCodigoNaoLido},
        {TEnumServicos_TNFeAPI::TNFeAPI_GeraPDFEventoNFe, "", "GeraPDFEventoNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_RetornaEmailsNFe, "", "RetornaEmailsNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GetXMLEventoNFe, "", "GetXMLEventoNFe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GeraPDFPeloXMLNFSe, "", "GeraPDFPeloXMLNFSe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_GeraPDFPeloNroNotaNFSe, "", "GeraPDFPeloNroNotaNFSe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ImprimeDANFSEPeloXML, "", "ImprimeDANFSEPeloXML", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultarNumeroSessaoSAT, "", "ConsultarNumeroSessaoSAT", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultaLoteCFeSAT, "", "ConsultaLoteCFeSAT", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_AtualizaSituacaoNFSe, "", "AtualizaSituacaoNFSe", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultarUltimaSessaoFiscalSAT, "", "ConsultarUltimaSessaoFiscalSAT", 0},
        {TEnumServicos_TNFeAPI::TNFeAPI_ConsultarAutenticacaoSAT, "", "ConsultarAutenticacaoSAT", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TNFeAPI::TNFeAPI_NaoEncontrado),
                            .extras = kServicos_TNFeAPIExtras}},
};
MARVEX_CONFERE_TABELA(kServicos_TNFeAPI);

inline constexpr Tipo<TEnumServicos_TNFeLocalAPI, 2> kServicos_TNFeLocalAPI{
    .nome = "TEnumServicos_TNFeLocalAPI",
    .linhas = {{
        {TEnumServicos_TNFeLocalAPI::TNFeLocalAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TNFeLocalAPI::TNFeLocalAPI_ConsultaFormaEmissaoCFe, "", "ConsultaFormaEmissaoCFe", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha =
                                Padrao(TEnumServicos_TNFeLocalAPI::TNFeLocalAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TNFeLocalAPI);

inline constexpr Tipo<TEnumServicos_TCTeAPI, 19> kServicos_TCTeAPI{
    .nome = "TEnumServicos_TCTeAPI",
    .linhas = {{
        {TEnumServicos_TCTeAPI::TCTeAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TCTeAPI::TCTeAPI_AutenticaCTe, "", "AutenticaCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_CancelarCTeSefaz, "", "CancelarCTeSefaz", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ConsultarCTe, "", "ConsultarCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_InutilizaCTe, "", "InutilizaCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_CTeOnLine, "", "CTeOnLine", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ImprimeCTeDACTE, "", "ImprimeCTeDACTE", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ImprimeEventoCTe, "", "ImprimeEventoCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ImprimeCTeDACTEPeloXML, "", "ImprimeCTeDACTEPeloXML", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_GeraCTePDFPeloXML, "", "GeraCTePDFPeloXML", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ConsultaPeloUltimoNSU, "", "ConsultaPeloUltimoNSU", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ManifestarCTe, "", "ManifestarCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_CartaCorrecao, "", "CartaCorrecao", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_GeraCTePreviaPDFPeloXML, "", "GeraCTePreviaPDFPeloXML", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_GeraPDFEventoCTe, "", "GeraPDFEventoCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_SetImprimirCTe, "", "SetImprimirCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_RetornaEmailsCTe, "", "RetornaEmailsCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_GetXMLEventoCTe, "", "GetXMLEventoCTe", 0},
        {TEnumServicos_TCTeAPI::TCTeAPI_ConsultaXMLAutenticado, "", "ConsultaXMLAutenticado", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TCTeAPI::TCTeAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TCTeAPI);

inline constexpr Tipo<TEnumServicos_TMDFeAPI, 17> kServicos_TMDFeAPI{
    .nome = "TEnumServicos_TMDFeAPI",
    .linhas = {{
        {TEnumServicos_TMDFeAPI::TMDFeAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_AutenticaMDFe, "", "AutenticaMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_CancelarMDFeSefaz, "", "CancelarMDFeSefaz", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_ConsultarMDFe, "", "ConsultarMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_MDFeOnline, "", "MDFeOnLine", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_ImprimeMDFeDAMDFE, "", "ImprimeMDFeDAMDFE", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_ImprimeEventoMDFe, "", "ImprimeEventoMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_ImprimeMDFeDAMDFEPeloXML, "", "ImprimeMDFeDAMDFEPeloXML", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_GeraMDFePDFPeloXML, "", "GeraMDFePDFPeloXML", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_EncerrarMDFe, "", "EncerrarMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_IncluirDFe, "", "IncluirDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_IncluirCondutor, "", "IncluirCondutor", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_GeraMDFePreviaPDFPeloXML, "", "GeraMDFePreviaPDFPeloXML", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_SetImprimirMDFe, "", "SetImprimirMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_RetornaEmailsMDFe, "", "RetornaEmailsMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_GetXMLEventoMDFe, "", "GetXMLEventoMDFe", 0},
        {TEnumServicos_TMDFeAPI::TMDFeAPI_ConsultaXMLAutenticado, "", "ConsultaXMLAutenticado", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TMDFeAPI::TMDFeAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TMDFeAPI);

inline constexpr TextoExtra<TEnumServicos_TMercaloAPI> kServicos_TMercaloAPIExtras[] = {
    {"ConsultaModeloDeclaracaoTransporte", TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaModeloDeclaracaoTransporte},
    {"ImportaXMLNFe", TEnumServicos_TMercaloAPI::TMercaloAPI_ImportaXMLDFe},
};
inline constexpr Tipo<TEnumServicos_TMercaloAPI, 71> kServicos_TMercaloAPI{
    .nome = "TEnumServicos_TMercaloAPI",
    .linhas = {{
        {TEnumServicos_TMercaloAPI::TMercaloAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaRetaguarda, "", "ConsultaRetaguarda", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ExecutaGravaTransacoes, "", "ExecutaGravaTransacoes", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Separar, "", "Separar", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ParametrosMiddleware, "", "ParametrosMiddleware", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaDevolucoes, "", "ConsultaDevolucoes", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_DadosDevolucao, "", "DadosDevolucao", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaDevolucao, "", "ProcessaDevolucao", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ImprimirCancSeguro, "", "ImprimirCancSeguro", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ReceberMercadoriaImportacao, "", "ReceberMercadoriaImportacao", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaXMLDI, "", "ProcessaXMLDI", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaNotaImportacao, "", "ProcessaNotaImportacao", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_BloqueiaOrigem, "", "BloqueiaOrigem", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_DesbloqueiaOrigem, "", "DesbloqueiaOrigem", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProximoCodigo, "", "ProximoCodigo", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaNFSobreRecibo, "", "ProcessaNFSobreRecibo", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ListaNossoNumero, "", "ListaNossoNumero", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_AtualizaStatusECF, "", "AtualizaStatusECF", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_PersistePDV, "", "PersistePDV", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ReinicializaPoS, "", "ReinicializaPoS", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ReimpressaoCupomEmNotaFiscal, "", "ReimpressaoCupomEmNotaFiscal", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaNFSesAutomatico, "", "ProcessaNFSesAutomatico", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_GeraXMLTransacoesPendentes, "", "GeraXMLTransacoesPendentes", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaTitulosBancarios, "", "ConsultaTitulosBancarios", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ArquivoRemessaCNAB, "", "ArquivoRemessaCNAB", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaArquivoRetornoCNAB, "", "ProcessaArquivoRetornoCNAB", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaNotaDeTransferencia, "", "ProcessaNotaDeTransferencia", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaNotaCreditoICMS, "", "ProcessaNotaCreditoICMS", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ImportaXMLDFe, "", "ImportaXMLDFe", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_PersisteParceiro, "", "PersisteParceiro", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_PersisteDAV, "", "PersisteDAV", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_GeraNotaDAVPreVenda, "", "GeraNotaDAVPreVenda", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaModeloOrdemDeSeparacaoDAV, "", "ConsultaModeloOrdemDeSeparacaoDAV", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaModeloDeclaracaoTransporte, "", "ConsultaDeclaracaoTransporte", 0, kCodigoNaoLido},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ImprimeOrdemDeSeparacaoDAV, "", "ImprimeOrdemDeSeparacaoDAV", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ImprimeDeclaracaoTransporte, "", "ImprimeDeclaracaoTransporte", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_SincronizaSkyhub, "", "SincronizaSkyhub", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Get_OrderSkyHub, "", "Get_OrderSkyHub", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_CancelaOrcamento, "", "CancelaOrcamento", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_GerarNFESeparacaoDAV, "", "GerarNFESeparacaoDAV", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_SetStatusEcommerce, "", "SetStatusEcommerce", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_EnviaEmailCotacaoFornecedor, "", "EnviaEmailCotacaoFornecedor", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaCotacaoFornecedor, "", "ProcessaCotacaoFornecedor", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_AprovarCotacaoFornecedor, "", "AprovarCotacaoFornecedor", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_DefineVencedoresCotacaoFornecedor, "", "DefineVencedoresCotacaoFornecedor", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ProcessaCFeSATComplementar, "", "ProcessaCFeSATComplementar", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_AtualizaStatusDFe, "", "AtualizaStatusDFe", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_CancelaDocumentoEmitido, "", "CancelaDocumentoEmitido", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_IntegracaoInventarioEstoqueVRK, "", "IntegracaoInventarioEstoqueVRK", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_MarcaExportacaoECommerce, "", "MarcaExportacaoECommerce", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaDadosRetaguarda, "", "ConsultaDadosRetaguarda", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_CalculaDescontoDaCampanha, "", "CalculaDescontoDaCampanha", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Usuarios, "", "usuarios", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Parceiros, "", "parceiros", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Orcamentos, "", "orcamentos", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Cancelamento, "", "cancelamento", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Situacao, "", "situacao", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Exportado, "", "exportado", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaDadosLGPD, "", "ConsultaDadosLGPD", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaDocumentosEmitidos, "", "ConsultaDocumentosEmitidos", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_AnonimizarDadosLGPD, "", "AnonimizarDadosLGPD", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ComparacaoDocumentosCFeSAT, "", "ComparacaoDocumentosCFeSAT", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_RecepcaoTransferencia, "", "RecepcaoTransferencia", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_TabelasDePreco, "", "tabelasdepreco", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_LancamentosDeEstoque, "", "lancamentosdeestoque", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_SaldosDeEstoque, "", "saldosdeestoque", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Produtos, "", "produtos", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_Lotes, "", "lotes", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_SaldoDeLotes, "", "saldodelotes", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ImportaXMLsGuardaToMercalo, "", "importaxmlsguardatomercalo", 0},
        {TEnumServicos_TMercaloAPI::TMercaloAPI_ConsultaQuantidadeVendasPromocionais, "", "consultaquantidadevendaspromocionais", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TMercaloAPI::TMercaloAPI_NaoEncontrado),
                            .extras = kServicos_TMercaloAPIExtras}},
};
MARVEX_CONFERE_TABELA(kServicos_TMercaloAPI);

inline constexpr Tipo<TEnumServicos_TMercaloLocalAPI, 13> kServicos_TMercaloLocalAPI{
    .nome = "TEnumServicos_TMercaloLocalAPI",
    .linhas = {{
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_GeraBoletoPDF, "", "GeraBoletoPDF", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_GeraBoleto, "", "GeraBoleto", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_EnviaEmail, "", "EnviaEmail", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ConsultaCNPJCaptcha, "", "ConsultaCNPJCaptcha", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ConsultaCNPJ, "", "ConsultaCNPJ", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ConsultaCPFCaptcha, "", "ConsultaCPFCaptcha", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ConsultaCPF, "", "ConsultaCPF", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ConsultaModelosDAV, "", "ConsultaModelosDAV", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ImprimeDAV, "", "ImprimeDAV", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_CalculaDescontoDaCampanha, "", "CalculaDescontoDaCampanha", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ModeloFichaCadastralCliente, "", "ModeloFichaCadastralCliente", 0},
        {TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_ImprimirFichaCadastralCliente, "", "ImprimirFichaCadastralCliente", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(
                                TEnumServicos_TMercaloLocalAPI::TMercaloLocalAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TMercaloLocalAPI);

inline constexpr Tipo<TEnumServicos_TImpressoraNaoFiscalAPI, 16> kServicos_TImpressoraNaoFiscalAPI{
    .nome = "TEnumServicos_TImpressoraNaoFiscalAPI",
    .linhas = {{
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TImpressoraNaoFiscalAPI:: TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal, "", "InicializaImpressoraNaoFiscal", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_Ativar, "", "Ativar", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_Desativar, "", "Desativar", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal, "", "imprimeTextoNaoFiscal", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_imprimeDANFENFCe, "", "imprimeDANFENFCe", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_imprimeEvento, "", "imprimeEvento", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_CortarPapel, "", "CortarPapel", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_getAtivo, "", "getAtivo", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_SetvTroco, "", "SetvTroco", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT, "", "ImprimirExtratoCFeSAT", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI:: TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT, "", "ImprimirExtratoResumidoCFeSAT", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento, "", "ImprimirExtratoCancelamento", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_AbrirGaveta, "", "AbrirGaveta", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao, "", "SetUsaCodigoEanImpressao", 0},
        {TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto, "", "ImprimirCupomDeDesconto", 0},
    }},
    .regras =
        {.doCodigo =
             {.caixa = Caixa::SemCaixaAscii,
              .falha = Padrao(
                  TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TImpressoraNaoFiscalAPI);

inline constexpr Tipo<TEnumServicos_TSSLAPI, 3> kServicos_TSSLAPI{
    .nome = "TEnumServicos_TSSLAPI",
    .linhas = {{
        {TEnumServicos_TSSLAPI::TSSLAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TSSLAPI::TSSLAPI_AssinarXML, "", "AssinarXML", 0},
        {TEnumServicos_TSSLAPI::TSSLAPI_DadosCertificado, "", "DadosCertificado", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TSSLAPI::TSSLAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TSSLAPI);

inline constexpr Tipo<TEnumServicos_TSSLLocalAPI, 2> kServicos_TSSLLocalAPI{
    .nome = "TEnumServicos_TSSLLocalAPI",
    .linhas = {{
        {TEnumServicos_TSSLLocalAPI::TSSLLocalAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TSSLLocalAPI::TSSLLocalAPI_DadosCertificado, "", "DadosCertificado", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha =
                                Padrao(TEnumServicos_TSSLLocalAPI::TSSLLocalAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TSSLLocalAPI);

inline constexpr Tipo<TEnumServicos_TPAFAPI, 35> kServicos_TPAFAPI{
    .nome = "TEnumServicos_TPAFAPI",
    .linhas = {{
        {TEnumServicos_TPAFAPI::TPAFAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TPAFAPI::TPAFAPI_PermiteGeracaoFiscoReducaoZ, "", "PermiteGeracaoFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_PermiteGeracaoFiscoEstoque, "", "PermiteGeracaoFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_TransmissaoFiscoReducaoZ, "", "TransmissaoFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_TransmissaoFiscoEstoque, "", "TransmissaoFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_InclusaoFiscoReducaoZ, "", "InclusaoFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_InclusaoFiscoEstoque, "", "InclusaoFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_MensagemPendenciasFiscoReducaoZ, "", "MensagemPendenciasFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_MensagemPendenciasFiscoEstoque, "", "MensagemPendenciasFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_PermiteGeracaoFiscoReducaoZ_2, "", "PermiteGeracaoFiscoReducaoZ_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_PermiteGeracaoFiscoEstoque_2, "", "PermiteGeracaoFiscoEstoque_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_TransmissaoFiscoReducaoZ_2, "", "TransmissaoFiscoReducaoZ_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_TransmissaoFiscoEstoque_2, "", "TransmissaoFiscoEstoque_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_InclusaoFiscoReducaoZ_2, "", "InclusaoFiscoReducaoZ_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_InclusaoFiscoEstoque_2, "", "InclusaoFiscoEstoque_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_MensagemPendenciasFiscoReducaoZ_2, "", "MensagemPendenciasFiscoReducaoZ_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_MensagemPendenciasFiscoEstoque_2, "", "MensagemPendenciasFiscoEstoque_2", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_UltimaTransmissaoFiscoReducaoZ, "", "UltimaTransmissaoFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_UltimaTransmissaoFiscoEstoque, "", "UltimaTransmissaoFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_UltimoRegistroFiscoReducaoZ, "", "UltimoRegistroFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_UltimoRegistroFiscoEstoque, "", "UltimoRegistroFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_MensagemPendenciasPublicFiscoReducaoZ, "", "MensagemPendenciasPublicFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_MensagemPendenciasPublicFiscoEstoque, "", "MensagemPendenciasPublicFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_ConsultarPerfilEstado, "", "ConsultarPerfilEstado", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_GeraTabelaPerfilUFWiki, "", "GeraTabelaPerfilUFWiki", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_VendasIdentificadas, "", "VendasIdentificadas", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_GeracaoFiscoReducaoZ, "", "GeracaoFiscoReducaoZ", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_GeracaoFiscoEstoque, "", "GeracaoFiscoEstoque", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_DAVEmitidos, "", "DAVEmitidos", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_ImprimeDAV, "", "ImprimeDAV", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_ParametrosConfiguracao, "", "ParametrosConfiguracao", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_TabelaIndiceTecnicoProducao, "", "TabelaIndiceTecnicoProducao", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_IdentificacaoPAFECF, "", "IdentificacaoPAFECF", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_RegistrosPAFECF, "", "RegistrosPAFECF", 0},
        {TEnumServicos_TPAFAPI::TPAFAPI_GeraArquivoRequisicaoExterna, "", "GeraArquivoRequisicaoExterna", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TPAFAPI::TPAFAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TPAFAPI);

inline constexpr Tipo<TEnumServicos_TPafLocalAPI, 2> kServicos_TPafLocalAPI{
    .nome = "TEnumServicos_TPafLocalAPI",
    .linhas = {{
        {TEnumServicos_TPafLocalAPI::TPafLocalAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TPafLocalAPI::TPafLocalAPI_ArquivosPAFECF, "", "ArquivosPAFECF", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha =
                                Padrao(TEnumServicos_TPafLocalAPI::TPafLocalAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TPafLocalAPI);

inline constexpr Tipo<TEnumServicos_TMiddlewareAPI, 4> kServicos_TMiddlewareAPI{
    .nome = "TEnumServicos_TMiddlewareAPI",
    .linhas = {{
        {TEnumServicos_TMiddlewareAPI::TMiddlewareAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
        {TEnumServicos_TMiddlewareAPI::TMiddlewareAPI_RegistraDocumento, "", "RegistraDocumento", 0},
        {TEnumServicos_TMiddlewareAPI::TMiddlewareAPI_CSRT, "", "CSRT", 0},
        {TEnumServicos_TMiddlewareAPI::TMiddlewareAPI_ConsultaQtdDocsPorCNPJ, "", "ConsultaQtdDocsPorCNPJ", 0},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(
                                TEnumServicos_TMiddlewareAPI::TMiddlewareAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TMiddlewareAPI);

inline constexpr Tipo<TEnumServicos_TFidelidadeAPI, 10> kServicos_TFidelidadeAPI{
    .nome = "TEnumServicos_TFidelidadeAPI",
    .linhas = {{
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_ConsultaSaldo, "", "ConsultaSaldo", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_Credito, "", "Credito", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_Debito, "", "Debito", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_DebitoProvisorio, "", "DebitoProvisorio", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_AtualizaProvisorio, "", "AtualizaProvisorio", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_ListaProvisoriosPendentes, "", "ListaProvisoriosPendentes", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_DevolverPontos, "", "DevolverPontos", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_Login, "", "Login", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_RefreshToken, "", "RefreshToken", 0},
        {TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(
                                TEnumServicos_TFidelidadeAPI::TFidelidadeAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TFidelidadeAPI);

inline constexpr Tipo<TEnumServicos_TVeiculoAPI, 3> kServicos_TVeiculoAPI{
    .nome = "TEnumServicos_TVeiculoAPI",
    .linhas = {{
        {TEnumServicos_TVeiculoAPI::TVeiculoAPI_ConsultaPlaca, "", "ConsultaPlaca", 0},
        {TEnumServicos_TVeiculoAPI::TVeiculoAPI_Login, "", "Login", 0},
        {TEnumServicos_TVeiculoAPI::TVeiculoAPI_NaoEncontrado, "", "", 0, kCodigoNaoLido},
    }},
    .regras = {.doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = Padrao(TEnumServicos_TVeiculoAPI::TVeiculoAPI_NaoEncontrado)}},
};
MARVEX_CONFERE_TABELA(kServicos_TVeiculoAPI);

// clang-format on

}  // namespace marvex::enumeracao

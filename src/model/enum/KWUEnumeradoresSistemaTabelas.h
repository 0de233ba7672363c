#pragma once
// The tables of the connection, company and system enumerations; the format is described in
// KWUEnumeradoresEngine.h. Produced once from the family's vocabulary by a throwaway script
// and reviewed; kept by hand since: a change is made here and in the expected data of the
// enumeration tests (tests/model/), which are written from the vocabulary, never read from
// these tables.

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesSistemaTabelas.h"
#include "model/enum/KWUEnumeradoresSistema.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

inline constexpr Tipo<TEnumAPIResultCod, 11> kAPIResultCod{
    .nome = "TEnumAPIResultCod",
    .linhas = {{
        {TEnumAPIResultCod::TEnumAPIResultCodNaoDefinido, "", "", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodEventoNaoLocalizado, "", "-2", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodGuardaNaoLocalizada, "", "-1", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodNotaDenegada, "", "1", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodPDVJaExiste, "", "2", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodNotaNaoConstaNaSefaz, "", "3", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodNotaJaInutilizada, "", "4", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodNFeRejeicaoCadastral, "", "5", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodNFeRejeicaoErro, "", "6", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodNFeSefazOffline, "", "7", 0},
        {TEnumAPIResultCod::TEnumAPIResultCodConsultaSemDados, "", "8", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumAPIResultCod::TEnumAPIResultCodNaoDefinido)}},
};
MARVEX_CONFERE_TABELA(kAPIResultCod);

inline constexpr Tipo<TEnumCodigoEmpresa, 15> kCodigoEmpresa{
    .nome = "TEnumCodigoEmpresa",
    .linhas = {{
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_NaoDefinido, "-1 - Não Definido", "", -1},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_MARVEX, "0 - KELVOR", "", 0},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_DUVUVAVA, "1 - DUVUVAVA", "", 1},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_RUVUZOV, "2 - VODARAV", "", 2},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_DERODAZ, "3 - DERODAZ", "", 3},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_DEVOZIR, "4 - RAVUDUV", "", 4},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_RERURA, "5 - RERURA", "", 5},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_VARURA, "6 - VARURA", "", 6},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_ZUDE, "7 - ZUDE", "", 7},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_ZORUZI, "8 - DEDOZE", "", 8},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_VUVIV, "9 - VUVIV", "", 9},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_ZIZE, "10 - ZIZE", "", 10},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_VEZ, "11 - ZOZ", "", 11},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_V49, "12 - V49", "", 12},
        {TEnumCodigoEmpresa::TEnumCodigoEmpresa_VAZO, "13 - VAZO", "", 13},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumCodigoEmpresa::TEnumCodigoEmpresa_NaoDefinido)}},
};
MARVEX_CONFERE_TABELA(kCodigoEmpresa);

inline constexpr Tipo<TEnumConexaoMiddlewareTipoRetorno, 2> kConexaoMiddlewareTipoRetorno{
    .nome = "TEnumConexaoMiddlewareTipoRetorno",
    .linhas = {{
        {TEnumConexaoMiddlewareTipoRetorno::TEnumConexaoMiddlewareTipoRetorno_Simples, "S - Simples", "S", 0, kCodigoNaoLido},
        {TEnumConexaoMiddlewareTipoRetorno::TEnumConexaoMiddlewareTipoRetorno_Completo, "C - Completo", "C", 0},
    }},
    .regras =
        {.doCodigo =
             {.falha = Padrao(
                  TEnumConexaoMiddlewareTipoRetorno::TEnumConexaoMiddlewareTipoRetorno_Simples)}},
};
MARVEX_CONFERE_TABELA(kConexaoMiddlewareTipoRetorno);

inline constexpr Tipo<TEnumEmpresaResponsavel, 3> kEmpresaResponsavel{
    .nome = "TEnumEmpresaResponsavel",
    .linhas = {{
        {TEnumEmpresaResponsavel::TEnumER_MarvexSistemas, "Marvex Sistemas", "marvex", 0},
        {TEnumEmpresaResponsavel::TEnumER_KelvorSistemas, "Kelvor Sistemas", "kelvor", 0},
        {TEnumEmpresaResponsavel::TEnumER_Vrk2, "VRK2", "vrk2", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumEmpresaResponsavel::TEnumER_MarvexSistemas)}},
};
MARVEX_CONFERE_TABELA(kEmpresaResponsavel);

inline constexpr Tipo<TEnumTipoConexao, 3> kTipoConexao{
    .nome = "TEnumTipoConexao",
    .linhas = {{
        {TEnumTipoConexao::tcBancoDados, "Banco de Dados", "", 0},
        {TEnumTipoConexao::tcXML, "XML", "", 1},
        {TEnumTipoConexao::tcJSON, "JSON", "", 2},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)}},
};
MARVEX_CONFERE_TABELA(kTipoConexao);

inline constexpr Tipo<TEnumAcessoDLL, 3> kAcessoDLL{
    .nome = "TEnumAcessoDLL",
    .linhas = {{
        {TEnumAcessoDLL::adNenhum, "Nenhum", "", 0, kInteiroNaoLido},
        {TEnumAcessoDLL::adCdecl, "CDECL", "", 1},
        {TEnumAcessoDLL::adStdcall, "STDCALL", "", 2},
    }},
    .regras = {.doInteiro = {.falha = Padrao(TEnumAcessoDLL::adNenhum)}},
};
MARVEX_CONFERE_TABELA(kAcessoDLL);

inline constexpr TextoExtra<TEnumBancoDados> kBancoDadosDescricoes[] = {
    {"Oracle", TEnumBancoDados::bdOracle},
    {"PostgreSQL", TEnumBancoDados::bdPostgreSQL},
    {"ODBC", TEnumBancoDados::bdODBC},
    {"OraClient", TEnumBancoDados::bdOraClient},
    {"Firebird", TEnumBancoDados::bdFirebird},
    {"SQLServer", TEnumBancoDados::bdSQLServer},
};
inline constexpr TEnumBancoDados kBancoDadosOrdemLista[] = {
    TEnumBancoDados::bdNenhum,
    TEnumBancoDados::bdOracle,
    TEnumBancoDados::bdPostgreSQL,
    TEnumBancoDados::bdODBC,
    TEnumBancoDados::bdOraClient,
    TEnumBancoDados::bdFirebird,
    TEnumBancoDados::bdSQLServer,
};
inline constexpr Tipo<TEnumBancoDados, 7> kBancoDados{
    .nome = "TEnumBancoDados",
    .linhas = {{
        {TEnumBancoDados::bdOracle, "Oracle", "ORA", 0},
        {TEnumBancoDados::bdPostgreSQL, "PostgreSQL", "PG", 1},
        {TEnumBancoDados::bdODBC, "ODBC", "ODBC", 2},
        {TEnumBancoDados::bdOraClient, "OraClient", "OraClient", 3},
        {TEnumBancoDados::bdFirebird, "Firebird", "Firebird", 4},
        {TEnumBancoDados::bdSQLServer, "SQLServer", "SQLServer", 5},
        {TEnumBancoDados::bdNenhum, "Nenhum", "", -1, kCodigoNaoLido | kInteiroNaoLido},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumBancoDados::bdNenhum),
                            .extras = kBancoDadosDescricoes},
               .doInteiro = {.falha = Padrao(TEnumBancoDados::bdNenhum)},
               .lista = {.ordem = kBancoDadosOrdemLista}},
};
MARVEX_CONFERE_TABELA(kBancoDados);

inline constexpr Tipo<TEnumOrigemConsultaRetaguarda, 6> kOrigemConsultaRetaguarda{
    .nome = "TEnumOrigemConsultaRetaguarda",
    .linhas = {{
        {TEnumOrigemConsultaRetaguarda::cdCheckout, "C - Checkout", "C", 0},
        {TEnumOrigemConsultaRetaguarda::cdDecisor, "D - Decisor", "D", 0},
        {TEnumOrigemConsultaRetaguarda::cdRetaguarda, "R - Retaguarda", "R", 0},
        {TEnumOrigemConsultaRetaguarda::cdExportacao, "E - Exportação", "E", 0},
        {TEnumOrigemConsultaRetaguarda::cdMarketplace, "M - Marketplace", "M", 0},
        {TEnumOrigemConsultaRetaguarda::cdO2O, "O - O2O", "O", 0},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::NaoImplementada)},
               .codigo = {.foraDaFaixa = Levanta(Forma::NaoImplementada)}},
};
MARVEX_CONFERE_TABELA(kOrigemConsultaRetaguarda);

inline constexpr Tipo<TEnumSistemaOrigem, 3> kSistemaOrigem{
    .nome = "TEnumSistemaOrigem",
    .linhas = {{
        {TEnumSistemaOrigem::opApp, "A - App", "A", 0, kCodigoNaoLido},
        {TEnumSistemaOrigem::opSite, "S - Site", "S", 0},
        {TEnumSistemaOrigem::opHome, "H - Home", "H", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumSistemaOrigem::opApp)}},
};
MARVEX_CONFERE_TABELA(kSistemaOrigem);

inline constexpr Tipo<TEnumOrigemRequisicaoExterna, 4> kOrigemRequisicaoExterna{
    .nome = "TEnumOrigemRequisicaoExterna",
    .linhas = {{
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_NaoDefinido, "Não definido", "", 0, kCodigoNaoLido},
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_Mobile, "M - Mobile", "M", 0},
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_Internet, "I - Internet", "I", 0},
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_Outros, "O - Outros", "O", 0},
    }},
    .regras =
        {.doCodigo = {.falha = Padrao(
                          TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_NaoDefinido)}},
};
MARVEX_CONFERE_TABELA(kOrigemRequisicaoExterna);
inline constexpr Coluna<TEnumOrigemRequisicaoExterna, 4> kOrigemRequisicaoExternaDesc{
    .linhas = {{
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_NaoDefinido, "NAO DEFINIDO"},
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_Mobile, "MOBILE"},
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_Internet, "INTERNET"},
        {TEnumOrigemRequisicaoExterna::TEnumOrigemRequisicaoExterna_Outros, "OUTROS"},
    }},
};
MARVEX_CONFERE_COLUNA(kOrigemRequisicaoExterna, kOrigemRequisicaoExternaDesc);

inline constexpr Tipo<TEnumStatusRequisicaoExterna, 4> kStatusRequisicaoExterna{
    .nome = "TEnumStatusRequisicaoExterna",
    .linhas = {{
        {TEnumStatusRequisicaoExterna::TEnumStatusRequisicaoExterna_NaoDefinido, "", "", 0},
        {TEnumStatusRequisicaoExterna::TEnumStatusRequisicaoExterna_Recebida, "R - Recebida", "R", 0},
        {TEnumStatusRequisicaoExterna::TEnumStatusRequisicaoExterna_Atendida, "A - Atendida", "A", 0},
        {TEnumStatusRequisicaoExterna::TEnumStatusRequisicaoExterna_Denegada, "D - Denegada", "D", 0},
    }},
};
MARVEX_CONFERE_TABELA(kStatusRequisicaoExterna);

inline constexpr Tipo<TEnumOrigemLogMiddleware, 9> kOrigemLogMiddleware{
    .nome = "TEnumOrigemLogMiddleware",
    .linhas = {{
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_Middleware, "0 - Middleware", "", 0, kInteiroNaoLido},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoVRK2, "1 - Integração VRK2", "", 1},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoMercos, "2 - Integração Mercos", "", 2},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoV49, "3 - Integração V49", "", 3},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoConsistem, "4 - Integração Consistem", "", 4},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoMagazord, "5 - Integração Magazord", "", 5},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoGimplus, "6 - Integração Gimplus", "", 6},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoFraga, "7 - Integração Fraga", "", 7},
        {TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_IntegracaoWebStore, "8 - Integração WebStore", "", 8},
    }},
    .regras = {.descricao = {.foraDaFaixa = Padrao(
                                 TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_Middleware)},
               .doInteiro = {.falha = Padrao(
                                 TEnumOrigemLogMiddleware::TEnumOrigemLogMiddleware_Middleware)}},
};
MARVEX_CONFERE_TABELA(kOrigemLogMiddleware);

inline constexpr Tipo<TEnumTipoLogMiddleware, 3> kTipoLogMiddleware{
    .nome = "TEnumTipoLogMiddleware",
    .linhas = {{
        {TEnumTipoLogMiddleware::TEnumTipoLogMiddleware_Operacao, "0 - Operação", "", 0, kInteiroNaoLido},
        {TEnumTipoLogMiddleware::TEnumTipoLogMiddleware_Aviso, "1 - Aviso", "", 1},
        {TEnumTipoLogMiddleware::TEnumTipoLogMiddleware_Erro, "2 - Erro", "", 2},
    }},
    .regras = {.doInteiro = {.falha =
                                 Padrao(TEnumTipoLogMiddleware::TEnumTipoLogMiddleware_Operacao)}},
};
MARVEX_CONFERE_TABELA(kTipoLogMiddleware);

inline constexpr Tipo<TEnumJobs, 2> kJobs{
    .nome = "TEnumJobs",
    .linhas = {{
        {TEnumJobs::TEnumJobs_JobMaterializaCustoVenda, "", "JOB_MATERIALIZACUSTOVENDA", 0},
        {TEnumJobs::TEnumJobs_JobClassificaAbcXyz, "", "JOB_CLASSIFICAABCXYZ", 0},
    }},
};
MARVEX_CONFERE_TABELA(kJobs);

inline constexpr Tipo<TEnumArquivoBDTipo, 2> kArquivoBDTipo{
    .nome = "TEnumArquivoBDTipo",
    .linhas = {{
        {TEnumArquivoBDTipo::TEnumArquivoBDTipo_NaoDefinido, "N - Não definido", "N", 0, kCodigoNaoLido},
        {TEnumArquivoBDTipo::TEnumArquivoBDTipo_RemessaCNAB, "R - Remessa CNAB", "R", 0},
    }},
};
MARVEX_CONFERE_TABELA(kArquivoBDTipo);

inline constexpr Tipo<TEnumParamCfgSistemaTipo, 6> kParamCfgSistemaTipo{
    .nome = "TEnumParamCfgSistemaTipo",
    .linhas = {{
        {TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_NaoInformado, "Não informado", "", 0},
        {TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_Texto, "T - Texto", "T", 0},
        {TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_Numerico, "N - Numérico", "N", 0},
        {TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_Inteiro, "I - Inteiro", "I", 0},
        {TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_Booleano, "B - Booleano", "B", 0},
        {TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_Data, "D - Data", "D", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(
                                TEnumParamCfgSistemaTipo::TEnumParamCfgSistemaTipo_NaoInformado)}},
};
MARVEX_CONFERE_TABELA(kParamCfgSistemaTipo);

inline constexpr Tipo<TEnumTipoOperacaoDAO, 3> kTipoOperacaoDAO{
    .nome = "TEnumTipoOperacaoDAO",
    .linhas = {{
        {TEnumTipoOperacaoDAO::todInsert, "inserir", "", 0},
        {TEnumTipoOperacaoDAO::todUpdate, "atualizar", "", 0},
        {TEnumTipoOperacaoDAO::todDelete, "excluir", "", 0},
    }},
};
MARVEX_CONFERE_TABELA(kTipoOperacaoDAO);

inline constexpr Tipo<TEnumStatusImportacao, 3> kStatusImportacao{
    .nome = "TEnumStatusImportacao",
    .linhas = {{
        {TEnumStatusImportacao::siImportar, "0-A Importar", "", 0},
        {TEnumStatusImportacao::siOk, "1-Importado", "", 1},
        {TEnumStatusImportacao::siErro, "2-Erro na Importação", "", 2},
    }},
    .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::OpcaoInvalida)},
               .doInteiro = {.falha = Levanta(Forma::OpcaoInvalida)}},
};
MARVEX_CONFERE_TABELA(kStatusImportacao);

inline constexpr Tipo<TEnumPerfil, 4> kPerfil{
    .nome = "TEnumPerfil",
    .linhas = {{
        {TEnumPerfil::pPerfil_NaoDefinido, "", "", 0, kCodigoNaoLido},
        {TEnumPerfil::pPerfil_T, "", "T", 0},
        {TEnumPerfil::pPerfil_V, "", "V", 0},
        {TEnumPerfil::pPerfil_W, "", "W", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumPerfil::pPerfil_NaoDefinido)}},
};
MARVEX_CONFERE_TABELA(kPerfil);

inline constexpr Tipo<TEnumRequisitoPerfil, 8> kRequisitoPerfil{
    .nome = "TEnumRequisitoPerfil",
    .linhas = {{
        {TEnumRequisitoPerfil::rpNulo, "", "", 0},
        {TEnumRequisitoPerfil::rpExigido, "", "E", 0},
        {TEnumRequisitoPerfil::rpExigidoUF, "", "EUF", 0},
        {TEnumRequisitoPerfil::rpNaoExigido, "", "NE", 0},
        {TEnumRequisitoPerfil::rpAceito, "", "A", 0},
        {TEnumRequisitoPerfil::rpNaoAceito, "", "NAC", 0},
        {TEnumRequisitoPerfil::rpNaoDefinido, "", "ND", 0},
        {TEnumRequisitoPerfil::rpNaoExistenteER, "", "?", 0},
    }},
    .regras = {.doCodigo = {.falha = Padrao(TEnumRequisitoPerfil::rpNulo)}},
};
MARVEX_CONFERE_TABELA(kRequisitoPerfil);

// clang-format on

}  // namespace marvex::enumeracao

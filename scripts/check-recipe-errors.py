#!/usr/bin/env python3
"""Checks that a mistake in a table checked when the program is built fails the build at the
author's line: the enumeration recipe, and the masking's secret-word table.

Each case plants one mistake in a copy of src/ (a row deleted with the count left as
it was, a rule's fixed value of another type, rows out of order, a names list out of
order, a secret word with an upper-case letter or written twice...), compiles the
table's unit with the project's flags, and passes when the first error is at the line
that checks the faulty table (its MARVEX_CONFERE_... line, or its static_assert) and
says what the case expects, when that line says each fault of the mistake once and
no other (one mistake, one message), and, where the case gives it, when the errors
after it name the faulty row or value. The copy as it is must build. CTest runs it as
the test "recipe_errors".

    python3 scripts/check-recipe-errors.py SOURCE_DIR COMPILER [FLAG...]
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

BANCARIO = "src/model/enum/KWUEnumeradoresBancario.cpp"
CONVERSOES = "src/fiscal/KWUConversoesACBr.cpp"
CONVERSOES_TABELAS = "src/fiscal/KWUConversoesACBrTabelas.h"
FISCAL = "src/model/enum/KWUEnumeradoresFiscal.cpp"
FISCAL_TABELAS = "src/model/enum/KWUEnumeradoresFiscalTabelas.h"
VENDAS = "src/model/enum/KWUEnumeradoresVendas.cpp"
TABELAS = "src/model/enum/KWUEnumeradoresBancarioTabelas.h"
NOMES = "src/model/enum/KWUEnumeradoresNomesBancarioTabelas.h"
DECLARACAO = "src/model/enum/KWUEnumeradoresBancario.h"
LINHA_N = '        {TEnumTipoConta::ttfNumeraria, "N - Numerária", "N", 0},\n'
LINHA_G = '        {TEnumTipoConta::ttfGerencial, "G - Gerencial", "G", 0},\n'
LINHA_NULO = '        {TEnumTipoConta::ttfNulo, "", "", 0},\n'
CHECA_CONTA = "MARVEX_CONFERE_TABELA(kTipoConta);"
PALAVRAS = "src/fiscalpack/PackMascaraNomes.cpp"
PALAVRA_SENHA = '    {"senha", "", kParte | kInicio | kFim},\n'
CHECA_PALAVRAS = "static_assert(PrimeiraMalEscrita() == kLinhasSecretas,"
CHECA_REPETIDAS = "static_assert(PrimeiraRepetida() == kLinhasSecretas,"
MAL_ESCRITA = "kPalavrasSecretas: a word is not two letters or more of a to z"
NOMES_CONTA = ("template <>\nstruct Nomes<TEnumTipoConta> {\n  using E = TEnumTipoConta;\n"
               "  static constexpr NomeValor<E> kLinhas[] = {\n"
               "      MARVEX_NOME(ttfGerencial),\n      MARVEX_NOME(ttfNumeraria),\n"
               "      MARVEX_NOME(ttfMovimentacao),\n      MARVEX_NOME(ttfNulo),\n  };\n};\n"
               "MARVEX_CONFERE_NOMES(TEnumTipoConta);\n")
# A type whose last value has the last ordinal a byte holds, and a names list without it.
NOVO_NO_FIM = ("enum class TEnumNovoNoFim : uint8_t { nfA = 254, nfB = 255 };\n"
               "template <>\nstruct Nomes<TEnumNovoNoFim> {\n  using E = TEnumNovoNoFim;\n"
               "  static constexpr NomeValor<E> kLinhas[] = {\n      MARVEX_NOME(nfA),\n  };\n};\n"
               "MARVEX_CONFERE_NOMES(TEnumNovoNoFim);\n")

# A value added at the end of TEnumTipoDeMulta with everything the enumeration recipe
# asks (declaration, names list, table row), and nothing else.
MULTA_NOVA = [
    (DECLARACAO, "  TEnumTipoDeMulta_ValorCorrigido,\n",
     "  TEnumTipoDeMulta_ValorCorrigido,\n  TEnumTipoDeMulta_Novo,\n"),
    (NOMES, "      MARVEX_NOME(TEnumTipoDeMulta_ValorCorrigido),\n",
     "      MARVEX_NOME(TEnumTipoDeMulta_ValorCorrigido),\n      MARVEX_NOME(TEnumTipoDeMulta_Novo),\n"),
    (TABELAS, "Tipo<TEnumTipoDeMulta, 4>", "Tipo<TEnumTipoDeMulta, 5>"),
    (TABELAS, '        {TEnumTipoDeMulta::TEnumTipoDeMulta_ValorCorrigido, "@ - Valor Corrigido", "@", 0},\n',
     '        {TEnumTipoDeMulta::TEnumTipoDeMulta_ValorCorrigido, "@ - Valor Corrigido", "@", 0},\n'
     '        {TEnumTipoDeMulta::TEnumTipoDeMulta_Novo, "N - Novo", "N", 0},\n'),
]
# The same for TEnumVersaoNfe, whose further array kVersaoNfeEscalada is read by ordinal.
VERSAO_NOVA = [
    ("src/model/enum/KWUEnumeradoresFiscal.h", "  vnNaoDefinido,\n", "  vnNaoDefinido,\n  vnNova,\n"),
    ("src/model/enum/KWUEnumeradoresNomesFiscalTabelas.h", "      MARVEX_NOME(vnNaoDefinido),\n",
     "      MARVEX_NOME(vnNaoDefinido),\n      MARVEX_NOME(vnNova),\n"),
    (FISCAL_TABELAS, "Tipo<TEnumVersaoNfe, 3>", "Tipo<TEnumVersaoNfe, 4>"),
    (FISCAL_TABELAS, '        {TEnumVersaoNfe::vnNaoDefinido, "", "", 0},\n',
     '        {TEnumVersaoNfe::vnNaoDefinido, "", "", 0},\n        {TEnumVersaoNfe::vnNova, "", "5.00", 0},\n'),
]

# (name, unit compiled, [(file, old text, new text)], file of the first error, the
# text of the line it must point at, the text the error must say (or the texts of each
# fault the mistake makes, the first one first: the line says each once, and no other)
# [, the entry that the errors after it must name: the faulty row or value, as the
# compiler writes the type that the check leaves incomplete to show it])
CASOS = [
    ("a row deleted, its count left as it was", BANCARIO,
     [(TABELAS, LINHA_N, "")], TABELAS, CHECA_CONTA,
     "kTipoConta: the row count N of Tipo<type, N> is larger than the rows written",
     "marvex::enumeracao::ContagemMaiorQueAsLinhas<marvex::TEnumTipoConta, 4, 3>"),
    ("the last row deleted with its count", BANCARIO,
     [(TABELAS, LINHA_NULO, ""), (TABELAS, "Tipo<TEnumTipoConta, 4>", "Tipo<TEnumTipoConta, 3>")],
     TABELAS, CHECA_CONTA, ("kTipoConta: the table has no row for a value of its type",
                            # the reader's fixed value was the row deleted: a fault too
                            "kTipoConta: the fixed value (Padrao) of rule .regras.doCodigo.falha"),
     "marvex::enumeracao::TabelaSemALinhaDoValor<marvex::TEnumTipoConta, marvex::TEnumTipoConta::ttfNulo>"),
    ("a row too many", BANCARIO,
     [(TABELAS, LINHA_NULO, LINHA_NULO * 2),
      (TABELAS, "Tipo<TEnumTipoConta, 4>", "Tipo<TEnumTipoConta, 5>")],
     TABELAS, CHECA_CONTA, "kTipoConta: the table has more rows than its type has values",
     "marvex::enumeracao::LinhaDiferenteDosNomes<marvex::TEnumTipoConta, 4, marvex::TEnumTipoConta::ttfNulo, marvex::TEnumTipoConta::ttfNulo>"),
    ("two rows swapped", BANCARIO,
     [(TABELAS, LINHA_G + LINHA_N, LINHA_N + LINHA_G)], TABELAS, CHECA_CONTA,
     "kTipoConta: a row differs from the names list",
     "marvex::enumeracao::LinhaDiferenteDosNomes<marvex::TEnumTipoConta, 0, marvex::TEnumTipoConta::ttfNumeraria, marvex::TEnumTipoConta::ttfGerencial>"),
    ("a rule's fixed value of another type", BANCARIO,
     [(TABELAS, ".falha = Padrao(TEnumTipoConta::ttfNulo)",
       ".falha = Padrao(TEnumAcaoTituloBancario::TEnumAcaoTituloBancario_Incluir)")],
     TABELAS, CHECA_CONTA,
     "kTipoConta: the fixed value (Padrao) of rule .regras.doCodigo.falha is a value of "
     "another enumeration type than the table's", "marvex::enumeracao::RegrasComValorForaDoTipo<marvex::TEnumTipoConta>"),
    ("a table without its name", BANCARIO,
     [(TABELAS, '.nome = "TEnumTipoConta",', '.nome = "",')], TABELAS, CHECA_CONTA,
     "kTipoConta: the table has no .nome"),
    ("a names list out of order", BANCARIO,
     [(NOMES, "      MARVEX_NOME(ttfGerencial),\n      MARVEX_NOME(ttfNumeraria),\n",
       "      MARVEX_NOME(ttfNumeraria),\n      MARVEX_NOME(ttfGerencial),\n")],
     NOMES, "MARVEX_CONFERE_NOMES(TEnumTipoConta);",
     "TEnumTipoConta: the names list is out of the declaration's order or lacks a declared value",
     "marvex::enumeracao::NomesForaDeOrdem<marvex::TEnumTipoConta, 1, marvex::TEnumTipoConta::ttfGerencial, marvex::TEnumTipoConta::ttfNumeraria>"),
    ("a value declared and nowhere else", BANCARIO,
     [(DECLARACAO, "  ttfNulo,\n", "  ttfNulo,\n  ttfNovo,\n")],
     NOMES, "MARVEX_CONFERE_NOMES(TEnumTipoConta);",
     "TEnumTipoConta: the names list is out of the declaration's order or lacks a declared value",
     "marvex::enumeracao::NomesSemOValorDeclarado<marvex::TEnumTipoConta, marvex::TEnumTipoConta::ttfNovo>"),
    ("the name of the last value a type can hold left out", BANCARIO,
     [(NOMES, NOMES_CONTA, NOMES_CONTA + NOVO_NO_FIM)],
     NOMES, "MARVEX_CONFERE_NOMES(TEnumNovoNoFim);",
     "TEnumNovoNoFim: the names list is out of the declaration's order or lacks a declared value",
     "marvex::enumeracao::NomesSemOValorDeclarado<marvex::enumeracao::TEnumNovoNoFim, "
     "marvex::enumeracao::TEnumNovoNoFim::nfB>"),
    ("a type without a names list", BANCARIO,
     [(NOMES, NOMES_CONTA, "")], TABELAS, CHECA_CONTA,
     "kTipoConta: the names list of its type in model/enum/KWUEnumeradoresNomes<Theme>Tabelas.h "
     "is missing"),
    ("a column's row deleted, its count left as it was", VENDAS,
     [("src/model/enum/KWUEnumeradoresVendasTabelas.h",
       '        {TEnumTipoPedido::tpDAVOS, "ORDEM DE SERVIÇO"},\n', "")],
     "src/model/enum/KWUEnumeradoresVendasTabelas.h",
     "MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);",
     "kTipoPedidoPAFECF: the row count N of Coluna<type, N> is larger than the rows written",
     "marvex::enumeracao::ColunaDiferenteDaTabela<marvex::TEnumTipoPedido, 1>"),
    ("a column's rows swapped", VENDAS,
     [("src/model/enum/KWUEnumeradoresVendasTabelas.h",
       '        {TEnumTipoPedido::tpDAV, "ORÇAMENTO"},\n'
       '        {TEnumTipoPedido::tpDAVOS, "ORDEM DE SERVIÇO"},\n',
       '        {TEnumTipoPedido::tpDAVOS, "ORDEM DE SERVIÇO"},\n'
       '        {TEnumTipoPedido::tpDAV, "ORÇAMENTO"},\n')],
     "src/model/enum/KWUEnumeradoresVendasTabelas.h",
     "MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);",
     "kTipoPedidoPAFECF: the column's rows must follow the rows of kTipoPedido",
     "marvex::enumeracao::ColunaDiferenteDaTabela<marvex::TEnumTipoPedido, 0>"),
    ("a column with a row more than its table", VENDAS,
     [("src/model/enum/KWUEnumeradoresVendasTabelas.h",
       "inline constexpr Coluna<TEnumTipoPedido, 4> kTipoPedidoPAFECF{",
       "inline constexpr Coluna<TEnumTipoPedido, 5> kTipoPedidoPAFECF{"),
      ("src/model/enum/KWUEnumeradoresVendasTabelas.h",
       '        {TEnumTipoPedido::tpDAVNulo, ""},\n    }},\n};\n'
       "MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);",
       '        {TEnumTipoPedido::tpDAVNulo, ""},\n        {TEnumTipoPedido::tpDAVNulo, "x"},\n'
       "    }},\n};\nMARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);")],
     "src/model/enum/KWUEnumeradoresVendasTabelas.h",
     "MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);",
     "kTipoPedidoPAFECF: the column's rows must follow the rows of kTipoPedido",
     "marvex::enumeracao::ColunaDiferenteDaTabela<marvex::TEnumTipoPedido, 4>"),
    ("a column's last row deleted with its count", VENDAS,
     [("src/model/enum/KWUEnumeradoresVendasTabelas.h",
       "inline constexpr Coluna<TEnumTipoPedido, 4> kTipoPedidoPAFECF{",
       "inline constexpr Coluna<TEnumTipoPedido, 3> kTipoPedidoPAFECF{"),
      ("src/model/enum/KWUEnumeradoresVendasTabelas.h",
       '        {TEnumTipoPedido::tpDAVNulo, ""},\n    }},\n};\n'
       "MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);",
       "    }},\n};\nMARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);")],
     "src/model/enum/KWUEnumeradoresVendasTabelas.h",
     "MARVEX_CONFERE_COLUNA(kTipoPedido, kTipoPedidoPAFECF);",
     "kTipoPedidoPAFECF: the column's rows must follow the rows of kTipoPedido",
     "marvex::enumeracao::ColunaDiferenteDaTabela<marvex::TEnumTipoPedido, 3>"),
    ("a secret word with an upper-case first letter", PALAVRAS,
     [(PALAVRAS, PALAVRA_SENHA, PALAVRA_SENHA.replace('"senha"', '"Senha"'))],
     PALAVRAS, CHECA_PALAVRAS, MAL_ESCRITA),
    ("a secret word with an upper-case letter inside", PALAVRAS,
     [(PALAVRAS, '{"apikey", "", kParte | kFim}', '{"apiKey", "", kParte | kFim}')],
     PALAVRAS, CHECA_PALAVRAS, MAL_ESCRITA),
    ("the second word of a pair with an upper-case letter", PALAVRAS,
     [(PALAVRAS, '{"api", "key", kParte}', '{"api", "Key", kParte}')],
     PALAVRAS, CHECA_PALAVRAS, MAL_ESCRITA),
    ("a secret word of one letter", PALAVRAS,
     [(PALAVRAS, '{"pw", "", kParte}', '{"p", "", kParte}')],
     PALAVRAS, CHECA_PALAVRAS, MAL_ESCRITA),
    ("a secret word with a digit", PALAVRAS,
     [(PALAVRAS, '{"cvv", "", kParte}', '{"cvv2", "", kParte}')],
     PALAVRAS, CHECA_PALAVRAS, MAL_ESCRITA),
    ("a secret word written twice", PALAVRAS,
     [(PALAVRAS, PALAVRA_SENHA, PALAVRA_SENHA * 2)],
     PALAVRAS, CHECA_REPETIDAS, "kPalavrasSecretas: a row is written twice"),
    ("a value added to a type without its row in a fiscal conversion", CONVERSOES, MULTA_NOVA,
     CONVERSOES_TABELAS, "MARVEX_CONFERE_CONVERSAO(kTipoDeMulta);",
     "kTipoDeMulta: each value of the key type must have a row or be named once in .semLinha",
     "marvex::enumeracao::ValorMalCobertoPeloLado<marvex::TEnumTipoDeMulta, marvex::TEnumTipoDeMulta::TEnumTipoDeMulta_Novo>"),
    ("a fiscal conversion's row deleted", CONVERSOES,
     [(CONVERSOES_TABELAS,
       "        {TEnumBandeiraCartao::bcCabal, TpcnBandeiraCartao::bcCabal},\n", ""),
      (CONVERSOES_TABELAS, "Tabela<TEnumBandeiraCartao, TpcnBandeiraCartao, 10, 1>",
       "Tabela<TEnumBandeiraCartao, TpcnBandeiraCartao, 9, 1>")],
     CONVERSOES_TABELAS, "MARVEX_CONFERE_CONVERSAO(kBandeiraCartao);",
     "kBandeiraCartao: each value of the key type must have a row or be named once in .semLinha",
     "marvex::enumeracao::ValorMalCobertoPeloLado<marvex::TEnumBandeiraCartao, marvex::TEnumBandeiraCartao::bcCabal>"),
    ("a value of a fiscal pack type left out of the conversion back", CONVERSOES,
     [(CONVERSOES_TABELAS, "TpcnTipoEmissao::teContingencia, ", ""),
      (CONVERSOES_TABELAS, "Tabela<TpcnTipoEmissao, TEnumTipoEmissao, 4, 5>",
       "Tabela<TpcnTipoEmissao, TEnumTipoEmissao, 4, 4>")],
     CONVERSOES_TABELAS, "MARVEX_CONFERE_CONVERSAO(kTipoEmissaoDoPack);",
     "kTipoEmissaoDoPack: each value of the key type must have a row or be named once in .semLinha",
     "marvex::enumeracao::ValorMalCobertoPeloLado<marvex::TpcnTipoEmissao, marvex::TpcnTipoEmissao::teContingencia>"),
    ("a value added to a type without its cell in an array read by ordinal", FISCAL, VERSAO_NOVA,
     FISCAL_TABELAS, "MARVEX_CONFERE_POR_ORDINAL(kVersaoNfeEscalada, TEnumVersaoNfe);",
     "kVersaoNfeEscalada: the array must have one cell per value of TEnumVersaoNfe"),
]

ERRO = re.compile(r"^(?P<arquivo>[^:\s]+):(?P<linha>\d+):\d+: error: (?P<texto>.*)$", re.M)


def compila(arvore, unidade, compilador, opcoes):
    r = subprocess.run([compilador, *opcoes, "-std=c++20", "-fsyntax-only", "-I", str(arvore / "src"),
                        str(arvore / unidade)], capture_output=True, text=True, cwd=arvore)
    return r.returncode, r.stderr


def planta(arvore, edicoes):
    for arquivo, antigo, novo in edicoes:
        caminho = arvore / arquivo
        texto = caminho.read_text(encoding="utf-8")
        if antigo not in texto:
            return f"{arquivo} no longer holds the text this case changes: {antigo!r}"
        caminho.write_text(texto.replace(antigo, novo, 1), encoding="utf-8")
    return None


def linha_de(arvore, arquivo, texto):
    for n, linha in enumerate((arvore / arquivo).read_text(encoding="utf-8").splitlines(), 1):
        if texto in linha:
            return n
    return None


def relativo(arvore, arquivo):
    caminho = pathlib.Path(arquivo)
    return str(caminho.relative_to(arvore)) if caminho.is_absolute() else arquivo


def main():
    fonte = pathlib.Path(sys.argv[1]).resolve()
    compilador, opcoes = sys.argv[2], sys.argv[3:] or ["-Wall", "-Wextra"]
    falhas = 0
    with tempfile.TemporaryDirectory() as tmp:
        base = pathlib.Path(tmp) / "base"
        shutil.copytree(fonte / "src", base / "src")
        for unidade in (BANCARIO, VENDAS, PALAVRAS, CONVERSOES, FISCAL):
            rc, saida = compila(base, unidade, compilador, opcoes)
            if rc != 0:
                print(f"FAIL the tree as it is does not build {unidade}:\n{saida}")
                return 1
        print("ok   the tree as it is builds")
        for nome, unidade, edicoes, arquivo, marca, esperado, *entrada in CASOS:
            arvore = pathlib.Path(tmp) / "caso"
            shutil.rmtree(arvore, ignore_errors=True)
            shutil.copytree(base, arvore)
            problema = planta(arvore, edicoes)
            linha = linha_de(arvore, arquivo, marca)
            if problema is None and linha is None:
                problema = f"{arquivo} holds no line {marca!r}"
            if problema is None:
                rc, saida = compila(arvore, unidade, compilador, opcoes)
                primeiro = ERRO.search(saida)
                onde = f"{arquivo}:{linha}"
                esperados = (esperado,) if isinstance(esperado, str) else esperado
                na_linha = [e.group(0) for e in ERRO.finditer(saida)
                            if f"{relativo(arvore, e['arquivo'])}:{e['linha']}" == onde]
                if rc == 0 or primeiro is None:
                    problema = "the mistake builds"
                elif (f"{relativo(arvore, primeiro['arquivo'])}:{primeiro['linha']}" != onde or
                      esperados[0] not in primeiro["texto"]):
                    problema = (f"the first error should be at {onde} and say {esperados[0]!r}; "
                                f"it is:\n  {primeiro.group(0)}")
                elif (len(na_linha) != len(esperados) or
                      any(sum(t in e for e in na_linha) != 1 for t in esperados)):
                    problema = ("the check should say each fault of the mistake once and no "
                                "other; it says:\n  " + "\n  ".join(na_linha))
                elif entrada and f"{entrada[0]} erro" not in saida.replace("\u2018", "'").replace(
                        "\u2019", "'"):
                    problema = f"the errors do not name the faulty entry {entrada[0]!r}"
            if problema:
                print(f"FAIL {nome}: {problema}")
                falhas += 1
            else:
                print(f"ok   {nome}")
    if falhas:
        print(f"{falhas} case(s) failed")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

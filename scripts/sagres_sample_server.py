#!/usr/bin/env python3
"""Serves sample answers of the court's capture service on 127.0.0.1, so the
"Consulta SAGRES" listings can be seen filled without reaching the court.

The answers take the court's own forms, so the program reads them the way it
reads the court's: members named and typed as the service names and types
them (texts as strings, numbers as numbers, amounts as decimals), every date
and competence as yyyy-MM-dd, a liquidation's invoice as one record, and only
the service's paths (/api/v1/<resource>, nothing before them).

    scripts/sagres_sample_server.py [--port 8029] [--erro 401|400|500|lento|truncado|grande]
    scripts/sagres_sample_server.py --resposta empenhos     (one answer on stdout)
    scripts/sagres_sample_server.py --respostas             (every answer on stdout, a line
                                                             each: the resource, a tab, the answer)

Then start the program pointed at it:

    ZOBE_SAGRES_URL=http://127.0.0.1:8029 build/zobetcepb

Every listing answers about twenty rows for the unit and period asked (the
nested listings with their sub-records); the unit 201002 answers an empty
list. --erro makes every request fail that way: 401 (token refused), 400,
500, lento (never answers: the program gives up after TimeoutSeconds),
truncado (the connection closes halfway), grande (announces 50 MB).
The server listens on the loopback address only; the access token is
required but never printed.
"""

import argparse
import datetime
import json
import random
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

ROWS = 20
HISTORICOS = [
    "AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA A SECRETARIA DE ADMINISTRAÇÃO",
    "SERVIÇOS DE MANUTENÇÃO DA FROTA MUNICIPAL",
    "FORNECIMENTO DE MERENDA ESCOLAR",
    "PAGAMENTO DE ENERGIA ELÉTRICA DOS PRÉDIOS PÚBLICOS",
    "LOCAÇÃO DE IMÓVEL PARA O POSTO DE SAÚDE",
]
MOTIVOS = ["ANULAÇÃO PARCIAL", "ERRO DE DIGITAÇÃO", "DEVOLUÇÃO DE SALDO", "CANCELAMENTO POR PRESCRIÇÃO"]


def days(start, end):
    span = max(0, (end - start).days)
    return [start + datetime.timedelta(days=(i * 7) % (span + 1)) for i in range(ROWS)]


def money(rng):
    return round(rng.uniform(50, 25000), 2)


def base_row(unit, year, i):
    return {
        "codUnidadeGestora": unit,
        "anoEmissaoEmpenho": year,
        "codUnidadeOrcamentaria": "02.%03d" % (10 + i % 4),
    }


def dotacao(i):
    return {"codFuncao": "04", "codSubFuncao": "122", "codPrograma": "0010", "codAcao": "2001",
            "codCategoriaEconomica": "3", "codNaturezaDespesa": 3, "codModalidadeDespesa": 90,
            "codElementoDespesa": "30", "tipoFonteRecurso": 1500 + i % 3}


def rows_for(resource, unit, start, end, tipo):
    rng = random.Random(sum(map(ord, resource + unit)) + start.toordinal())
    year = start.year
    out = []
    for i, day in enumerate(days(start, end)):
        comp = day.isoformat()
        valor = money(rng)
        r = base_row(unit, year, i)
        if resource == "liquidacoes":
            r.update({"numEmpenho": 100 + i, "numero": 500 + i, "competencia": comp, "valor": valor,
                      "notaFiscal": {"codTipoNotaFiscal": 1, "numChaveAcesso": "2519%040d" % (i + 1),
                                     "numero": str(3000 + i), "numSerie": "1",
                                     "dataEmissao": day.isoformat(), "valor": valor}})
        elif resource == "envios":
            r = {"codUnidadeGestora": unit, "tipoEnvio": tipo or "mensal",
                 "situacao": "Concluído" if i % 5 else "Em processamento",
                 "ano": day.year, "mes": day.month, "dia": day.day,
                 "arquivosEnviados": [{"nome": nome, "anoCompetencia": day.year, "mesCompetencia": day.month,
                                       "diaCompetencia": day.day, "numeroLinhas": 10 + k * 7,
                                       "somaDosValores": money(rng), "semMovimentacao": "Sim" if k == 2 else "Não",
                                       "enviadoEm": day.isoformat(),
                                       "atualizadoEm": day.strftime("%Y-%m-%dT10:%M:00")}
                                      for k, nome in enumerate(["Empenhos.txt", "Liquidacoes.txt",
                                                                "Pagamentos.txt"])]}
        elif resource == "empenhos":
            del r["anoEmissaoEmpenho"]
            r.update({"anoEmissao": year, "numero": 2024000100 + i, "codSubElemento": "339030%02d" % (i % 20),
                      "tipo": 1 + i % 3, "competencia": comp, "valor": valor,
                      "historico": HISTORICOS[i % len(HISTORICOS)], "cpfCnpjFornecedor": "123456780001%02d" % i,
                      "tipoMeta": 1, "numeroObra": "", "cpfOrdenador": "123.456.789-0%d" % (i % 10),
                      "dotacao": dotacao(i),
                      "licitacao": {"numero": "%03d/%d" % (i + 1, year), "modalidade": 1 + i % 5}})
        elif resource == "restos-inscritos":
            r.update({"descUnidadeGestora": "PREFEITURA MUNICIPAL", "descUnidadeOrcamentaria": "SECRETARIA DE SAÚDE",
                      "codSubelemento": "33903001", "descSubelemento": "COMBUSTÍVEIS E LUBRIFICANTES",
                      "numero": 900 + i, "competencia": comp, "codCredor": "%05d" % (i + 1),
                      "nomeCredor": "FORNECEDOR EXEMPLO %d LTDA" % (i + 1),
                      "historico": HISTORICOS[i % len(HISTORICOS)], "valorInscrito": valor,
                      "valorProcessado": round(valor * 0.6, 2), "valorNaoProcessado": round(valor * 0.4, 2),
                      "restosInscritodotacao": {"codFuncao": "10", "descFuncao": "SAÚDE", "codSubfuncao": "301",
                                                "descSubfuncao": "ATENÇÃO BÁSICA", "codPrograma": "0020",
                                                "descPrograma": "SAÚDE PARA TODOS", "codAcao": "2010",
                                                "descAcao": "MANUTENÇÃO DAS UNIDADES", "codClassificacao": "3390",
                                                "codCategoriaEconomica": "3", "descCategoriaEconomica": "DESPESAS CORRENTES",
                                                "codNaturaDespesa": "3", "descNaturezaDespesa": "OUTRAS DESPESAS CORRENTES",
                                                "codModalidade": "90", "descModalidade": "APLICAÇÕES DIRETAS",
                                                "codElemento": "30", "descricaoElemento": "MATERIAL DE CONSUMO",
                                                "tipoFonteRecurso": "1500", "descTipoRecurso": "RECURSOS NÃO VINCULADOS"}})
        elif resource == "pagamentos" or resource == "restos-pagamentos":
            r.update({"numero": 700 + i, "competencia": comp, "valor": valor, "codBancoDebito": "001",
                      "numAgenciaDebito": "1234-5", "numContaDebito": "%05d-%d" % (12000 + i, i % 10),
                      "tipoContaDebito": 1, "tipoFonteRecurso": 1500, "chequeEmitido": "",
                      "documentoDebitoAutomatico": "DA%06d" % i, "codBancoCredito": "104",
                      "numAgenciaCredito": "0001", "numContaCredito": "%06d-0" % (330000 + i)})
            if resource == "pagamentos":
                r["numEmpenho"] = 2024000100 + i
            else:
                r["numRestosInscrito"] = 900 + i
        elif resource == "restos-liquidacoes":
            r.update({"numRestosInscrito": 900 + i, "numero": 40 + i, "competencia": comp, "tipoNotaFiscalId": 1,
                      "numChaveAcessoNfe": "2519%040d" % (i + 7), "numNotaFiscal": str(5100 + i),
                      "serieNotaFiscal": "1", "dataEmissaoNotaFiscal": day.isoformat(),
                      "valorNotaFiscal": valor, "valorLiquidacao": valor})
        elif resource == "restos-retencoes":
            r.update({"numRestosInscrito": 900 + i, "numRestosPagamento": 60 + i,
                      "valorRetencao": round(valor * 0.05, 2), "tipoRetencao": 1 + i % 4})
        elif resource == "restos-cancelamentos":
            r.update({"numRestosInscrito": 900 + i, "numero": 10 + i, "competencia": comp, "valor": valor,
                      "motivo": MOTIVOS[i % len(MOTIVOS)]})
        else:
            # The reversals and withholdings: competence and value; a number
            # and a reason where the service has them.
            r.update({"competencia": comp, "valor": valor})
            if resource not in ("retencoes", "estornos-pagamentos"):
                r["numero"] = 10 + i
            if resource not in ("retencoes", "estornos-retencoes"):
                r["motivo"] = MOTIVOS[i % len(MOTIVOS)]
            if resource in ("estornos", "estornos-liquidacoes", "estornos-pagamentos", "retencoes",
                            "estornos-retencoes"):
                r["numEmpenho"] = 2024000100 + i
            if resource == "estornos-liquidacoes":
                r["numLiquidacao"] = 500 + i
            if resource in ("estornos-pagamentos", "retencoes", "estornos-retencoes"):
                r["numPagamento"] = 700 + i
            if resource in ("retencoes", "estornos-retencoes", "restos-estornos-retencoes"):
                r["tipoRetencao"] = 1 + i % 4
            if resource.startswith("restos-"):
                r["numRestosInscrito"] = 900 + i
            if resource in ("restos-estornos-pagamentos", "restos-estornos-retencoes"):
                r["numRestosPagamento"] = 60 + i
            if resource == "restos-estornos-liquidacoes":
                r["numRestosLiquidacao"] = 40 + i
        out.append(r)
    return out


RESOURCES = {
    "liquidacoes", "restos-cancelamentos", "pagamentos", "envios", "restos-liquidacoes", "estornos-liquidacoes",
    "restos-estornos-pagamentos", "estornos", "restos-retencoes", "empenhos", "restos-pagamentos",
    "restos-estornos-retencoes", "retencoes", "estornos-retencoes", "estornos-pagamentos", "restos-inscritos",
    "restos-estornos-liquidacoes",
}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    erro = None

    def answer(self, status, body):
        data = json.dumps(body, ensure_ascii=False).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        url = urlsplit(self.path)
        query = parse_qs(url.query)
        # Only the service's own paths: nothing before /api/v1/.
        resource = url.path[len("/api/v1/"):] if url.path.startswith("/api/v1/") else ""
        token = "recebido" if self.headers.get("AuthToken") else "ausente"
        sys.stderr.write("GET %s (AuthToken %s)\n" % (url.path, token))
        if token == "ausente" or self.erro == "401":
            return self.answer(401, {"mensagem": "Token de acesso inválido ou ausente."})
        if self.erro == "400":
            return self.answer(400, {"mensagem": "O parâmetro dataMinima deve ser anterior a dataMaxima."})
        if self.erro == "500":
            return self.answer(500, {"mensagem": "Erro interno no servidor do SAGRES."})
        if self.erro == "lento":
            time.sleep(3600)
            return
        if self.erro == "truncado":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b'[{"codUnidadeGestora": "201001", "numero": 1}, {"codUnid')
            self.close_connection = True
            return
        if self.erro == "grande":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(50 * 1024 * 1024))
            self.end_headers()
            self.wfile.write(b"[")
            self.close_connection = True
            return
        if resource not in RESOURCES:
            return self.answer(404, {"mensagem": "Recurso não encontrado: %s" % url.path})
        unit = query.get("codUnidadeGestora", [""])[0]
        try:
            start = datetime.date.fromisoformat(query.get("dataMinima", [""])[0])
            end = datetime.date.fromisoformat(query.get("dataMaxima", [""])[0])
        except ValueError:
            return self.answer(400, {"mensagem": "Informe dataMinima e dataMaxima no formato aaaa-mm-dd."})
        if not unit:
            return self.answer(400, {"mensagem": "Informe codUnidadeGestora."})
        if unit == "201002":
            return self.answer(200, [])
        return self.answer(200, rows_for(resource, unit, start, end, query.get("tipoEnvio", [""])[0]))

    def log_message(self, fmt, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="Respostas de exemplo do serviço de captura do SAGRES.")
    parser.add_argument("--port", type=int, default=8029)
    parser.add_argument("--erro", choices=["401", "400", "500", "lento", "truncado", "grande"])
    parser.add_argument("--resposta", metavar="RECURSO",
                        help="escreve a resposta do recurso (unidade 201001, janeiro de 2026) e termina")
    parser.add_argument("--respostas", action="store_true",
                        help="escreve a resposta de cada recurso numa linha (o recurso, uma tabulação, a resposta) e termina")
    args = parser.parse_args()

    def sample(resource):
        return rows_for(resource, "201001", datetime.date(2026, 1, 1), datetime.date(2026, 1, 31), "mensal")

    if args.resposta:
        if args.resposta not in RESOURCES:
            sys.exit("recurso desconhecido: %s" % args.resposta)
        sys.stdout.buffer.write(json.dumps(sample(args.resposta), ensure_ascii=False).encode("utf-8"))
        return
    if args.respostas:
        # One process for every answer: starting the interpreter costs more
        # than making them. An answer holds no line break (JSON escapes those
        # in its strings), so each is the rest of its line, byte for byte
        # what --resposta writes.
        for resource in RESOURCES:
            line = resource + "\t" + json.dumps(sample(resource), ensure_ascii=False) + "\n"
            sys.stdout.buffer.write(line.encode("utf-8"))
        return
    Handler.erro = args.erro
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    print("Serviço de exemplo em http://127.0.0.1:%d  (erro: %s)" % (args.port, args.erro or "nenhum"), flush=True)
    print("Inicie o programa com ZOBE_SAGRES_URL=http://127.0.0.1:%d" % args.port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Fails when a catalog that must be complete lacks a Spanish or English text: runs lupdate on a
# copy of each catalog over the sources whose texts it carries and names every message that is
# unfinished (new in the sources or never translated). Portuguese is the source language.
#
#   scripts/check-translations.sh
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

LUPDATE=${LUPDATE:-}
if [ -z "$LUPDATE" ]; then
    for c in /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate lupdate6 lupdate; do
        if command -v "$c" >/dev/null 2>&1; then LUPDATE=$c; break; fi
    done
fi
[ -n "$LUPDATE" ] || { echo "check-translations: lupdate not found" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# catalog (without _es/_en) | source files and folders, relative to the repository
catalogs=(
    "src/framework/translations/korva_framework|src/framework"
    "src/platform/ui/translations/korva_platform_ui|src/platform/ui src/platform/report"
    "src/platform/db/translations/korva_platform_db|src/platform/db"
    "src/banking/translations/korva_banking|src/banking/banco"
    "src/payables/translations/korva_payables_titulo|src/payables/titulo/U_GerarParcelasContasPagar.cpp src/payables/titulo/U_GerarParcelasContasPagar.h src/payables/titulo/U_GerarParcelasContasPagar.ui src/payables/titulo/U_Titulo_Pagar_Detalhe_Valores.cpp src/payables/titulo/U_Titulo_Pagar_Detalhe_Documento.cpp src/payables/titulo/U_TituloPagarDocumento.cpp src/payables/titulo/U_Titulo_Pagar_Detalhe_Parcelas.cpp src/payables/titulo/U_TituloPagarHistorico.cpp"
    "src/banking/translations/korva_banking_modalidade|$(ls src/banking/U_Titulo_Pagar_Detalhe_Modalidade* | tr '\n' ' ') src/banking/modalidade"
    "src/purchase/translations/korva_purchase_detalhe|$(cd src/purchase && ls detalhe/U_OrdemCompraDetalhe*.cpp detalhe/U_OrdemCompraDetalhe*.h detalhe/U_OrdemCompraDetalhe*.ui lotes/U_OrdemCompraDetalhe*.cpp lotes/U_OrdemCompraDetalhe*.h detalhe/U_OrdemCompraItens.* lotes/U_OrdemCompraAlteraEscalaAbate.* lotes/C_AlteraEscalaAbate.* | sed 's|^|src/purchase/|' | tr '\n' ' ')"
)

status=0
for entry in "${catalogs[@]}"; do
    base=${entry%%|*}
    read -r -a sources <<<"${entry#*|}"
    for lang in es en; do
        ts="$base"_"$lang".ts
        copy="$work/$(basename "$ts")"
        cp "$ts" "$copy"
        "$LUPDATE" -silent -no-obsolete -locations none "${sources[@]}" -ts "$copy" >/dev/null
        missing=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().findall('context'):
    name = context.findtext('name')
    for message in context.findall('message'):
        translation = message.find('translation')
        if translation is not None and translation.get('type') == 'unfinished':
            source = ''.join(message.find('source').itertext())
            print('  %s: %r' % (name, source))
PY
)
        if [ -n "$missing" ]; then
            echo "check-translations: $ts lacks texts:"
            echo "$missing"
            status=1
        fi
    done
done
[ "$status" = 0 ] && echo "check-translations: every catalog is complete"
exit $status

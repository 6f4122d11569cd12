#pragma once

// The register's save-rule services the detail window's header uses. The rules live with the
// register (its save rules); these forwarders let the header call them by name and, while a
// build has no such rule yet, pass (no check is better than a check the register does not
// make on save either).
namespace RegraRegistro {

template <typename Registro>
bool VerificaExisteEscalaAbate(Registro &registro)
{
    if constexpr (requires { registro.VerificaExisteEscalaAbate(); })
        return registro.VerificaExisteEscalaAbate();
    else
        return false;
}

template <typename Registro>
bool ValidaPropriedade(Registro &registro, double idProprietario, double idPropriedade)
{
    if constexpr (requires { registro.ValidaPropriedade(idProprietario, idPropriedade); })
        return registro.ValidaPropriedade(idProprietario, idPropriedade);
    else
        return true;
}

template <typename Registro>
bool validarOCTerceiro(Registro &registro)
{
    if constexpr (requires { registro.validarOCTerceiro(); })
        return registro.validarOCTerceiro();
    else
        return true;
}

} // namespace RegraRegistro

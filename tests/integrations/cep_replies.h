#pragma once

// Replies of the suite's postal-code service as an RPC/encoded server writes them: items inline
// in the result, or the result and its items as href references to multiRef elements.
#include <string>
#include <vector>

namespace korva::test::cep {

struct Item
{
    std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};

inline std::string campos(const Item &i)
{
    auto campo = [](const char *nome, const std::string &valor) {
        return std::string("<") + nome + " xsi:type=\"xsd:string\">" + valor + "</" + nome + ">";
    };
    // Not in declaration order: a reader must go by name.
    return campo("cep", i.cep) + campo("cod_munic", i.cod_munic) + campo("endereco", i.endereco)
           + campo("uf", i.uf) + campo("nome_munic", i.nome_munic) + campo("bairro", i.bairro);
}

inline std::string envelope(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Items inline in the result element.
inline std::string resposta(const std::vector<Item> &itens,
                            const std::string &operacao = "ConsultaCep")
{
    std::string s = "<NS1:" + operacao
                    + "Response xmlns:NS1=\"urn:U_PXT-IPXTCep\" "
                      "xmlns:NS2=\"urn:ActionWebService\"><return xsi:type=\"SOAP-ENC:Array\" "
                      "SOAP-ENC:arrayType=\"NS2:CepStruct["
                    + std::to_string(itens.size()) + "]\">";
    for (const Item &i : itens)
        s += "<item xsi:type=\"NS2:CepStruct\">" + campos(i) + "</item>";
    return envelope(s + "</return></NS1:" + operacao + "Response>");
}

// The result, and each item, as a reference to a multiRef element after the response; the
// items come in reverse order in the body, so only the references give their order.
inline std::string respostaMultiRef(const std::vector<Item> &itens,
                                    const std::string &operacao = "ConsultaCep")
{
    std::string s = "<ns1:" + operacao
                    + "Response xmlns:ns1=\"urn:U_PXT-IPXTCep\">"
                      "<return href=\"#id0\"/></ns1:"
                    + operacao
                    + "Response>"
                      "<multiRef id=\"id0\" SOAP-ENC:root=\"0\" xsi:type=\"SOAP-ENC:Array\" "
                      "xmlns:ns2=\"urn:ActionWebService\" SOAP-ENC:arrayType=\"ns2:CepStruct["
                    + std::to_string(itens.size()) + "]\">";
    for (size_t k = 0; k < itens.size(); ++k)
        s += "<item href=\"#id" + std::to_string(k + 1) + "\"/>";
    s += "</multiRef>";
    for (size_t k = itens.size(); k > 0; --k)
        s += "<multiRef id=\"id" + std::to_string(k)
             + "\" SOAP-ENC:root=\"0\" "
               "xmlns:ns3=\"urn:ActionWebService\" xsi:type=\"ns3:CepStruct\">"
             + campos(itens[k - 1]) + "</multiRef>";
    return envelope(s);
}

inline std::string falha(const std::string &codigo, const std::string &texto)
{
    return envelope("<SOAP-ENV:Fault><faultcode>" + codigo + "</faultcode><faultstring>" + texto
                    + "</faultstring></SOAP-ENV:Fault>");
}

} // namespace korva::test::cep

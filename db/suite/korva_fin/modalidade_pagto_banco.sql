-- Forms of payment offered by the banks whose modality page reads its lists from the database
-- (Banrisul, Safra, Sofisa, Sicoob), with the DOC purposes, service-type complements and TED
-- purposes of each bank. The modality window reads them only through the four views, which
-- keep the names the window's statements use.
CREATE TABLE korva_fin.modalidade_pagto_banco (
    codigo_banco            numeric NOT NULL REFERENCES korva_fin.banco,
    modalidade_pagamento    varchar(3) NOT NULL,
    descricao_modalidade    varchar(100) NOT NULL,
    -- the kind of document the bank's file lays out: C current account, T slip, B barcode,
    -- I tax, P PIX
    tipo                    varchar(1),
    -- 'S': the title's electronic-payment observation goes with the payment
    eviar_observacao        varchar(1) NOT NULL DEFAULT 'N',
    PRIMARY KEY (codigo_banco, modalidade_pagamento)
);

CREATE TABLE korva_fin.finalidade_doc_pagto (
    codigo_banco              numeric NOT NULL REFERENCES korva_fin.banco,
    finalidade_doc            varchar(5) NOT NULL,
    descricao_finalidade_doc  varchar(100) NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_doc)
);

CREATE TABLE korva_fin.comp_tipo_servico_pagto (
    codigo_banco                 numeric NOT NULL REFERENCES korva_fin.banco,
    comp_tipo_servico            varchar(5) NOT NULL,
    descricao_comp_tipo_servico  varchar(100) NOT NULL,
    PRIMARY KEY (codigo_banco, comp_tipo_servico)
);

CREATE TABLE korva_fin.finalidade_ted_pagto (
    codigo_banco              numeric NOT NULL REFERENCES korva_fin.banco,
    finalidade_ted            varchar(5) NOT NULL,
    descricao_finalidade_ted  varchar(100) NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_ted)
);

CREATE VIEW korva_fin.v_descricao_modalidade_pagto AS
SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM korva_fin.modalidade_pagto_banco;

CREATE VIEW korva_fin.v_finalidade_doc_pagto AS
SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco
  FROM korva_fin.finalidade_doc_pagto;

CREATE VIEW korva_fin.v_comp_tipo_servico_pagto AS
SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco
  FROM korva_fin.comp_tipo_servico_pagto;

CREATE VIEW korva_fin.v_finalidade_ted_pagto AS
SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco
  FROM korva_fin.finalidade_ted_pagto;

-- Reference data kept by the suite's administrators: application users only read it.
REVOKE INSERT, UPDATE, DELETE ON korva_fin.modalidade_pagto_banco, korva_fin.finalidade_doc_pagto,
    korva_fin.comp_tipo_servico_pagto, korva_fin.finalidade_ted_pagto FROM korva_usuario;

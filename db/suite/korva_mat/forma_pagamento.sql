-- Payment methods: tipo VI cash, PR term; dias until the due date.
CREATE TABLE korva_mat.forma_pagamento (
    codigo_forma_pagamento numeric NOT NULL PRIMARY KEY,
    descricao              varchar(60) NOT NULL,
    data                   timestamp(0) without time zone,
    dias                   numeric NOT NULL DEFAULT 0,
    tipo                   varchar(2) NOT NULL CHECK (tipo IN ('VI', 'PR'))
);

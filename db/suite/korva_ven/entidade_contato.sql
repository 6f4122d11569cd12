-- How to reach an entity: e-mail address (the order form is mailed to the rancher's), phone
-- and fax.
ALTER TABLE korva_ven.entidade
    ADD COLUMN IF NOT EXISTS e_mail varchar(255),
    ADD COLUMN IF NOT EXISTS fone   varchar(20),
    ADD COLUMN IF NOT EXISTS fax    varchar(20);

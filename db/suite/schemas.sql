-- The suite's schemas, each owned by the suite's owner account.
CREATE SCHEMA korva AUTHORIZATION korva;
CREATE SCHEMA korva_pec AUTHORIZATION korva;
CREATE SCHEMA korva_fin AUTHORIZATION korva;
CREATE SCHEMA korva_mat AUTHORIZATION korva;
CREATE SCHEMA korva_fis AUTHORIZATION korva;
CREATE SCHEMA korva_ven AUTHORIZATION korva;
CREATE SCHEMA korva_ger AUTHORIZATION korva;
CREATE SCHEMA korva_rh AUTHORIZATION korva;
CREATE SCHEMA korva_pcp AUTHORIZATION korva;
CREATE SCHEMA korva_nfe AUTHORIZATION korva;
CREATE SCHEMA korva_acad AUTHORIZATION korva;

GRANT USAGE ON SCHEMA korva, korva_pec, korva_fin, korva_mat, korva_fis, korva_ven, korva_ger,
    korva_rh, korva_pcp, korva_nfe, korva_acad TO korva_usuario;

-- Objects created later by the owner are readable and writable by the application users;
-- tables that must stay private revoke what they do not want.
ALTER DEFAULT PRIVILEGES FOR ROLE korva
    GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO korva_usuario;
ALTER DEFAULT PRIVILEGES FOR ROLE korva
    GRANT USAGE, SELECT ON SEQUENCES TO korva_usuario;

SET ROLE korva;

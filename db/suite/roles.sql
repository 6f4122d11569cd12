-- Roles are shared by every database of the cluster, so this file is written to run again
-- without harm. The suite's owner account owns the schemas; application users log in with
-- their own roles and reach the objects through grants. No password is set here: the demo
-- data sets the passwords of the demo users.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva') THEN
        CREATE ROLE korva LOGIN;
    END IF;
    -- Every application user is a member of this group; grants go to the group.
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_usuario') THEN
        CREATE ROLE korva_usuario NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'comprador') THEN
        CREATE ROLE comprador LOGIN IN ROLE korva_usuario;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'financeiro') THEN
        CREATE ROLE financeiro LOGIN IN ROLE korva_usuario;
    END IF;
END
$$;

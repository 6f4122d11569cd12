-- The parts of a payable title's number that its instalments number on: prefix, parcel and
-- suffix. With F the number whose "/" became "-", a is the position of F's first "-" plus 1
-- (1 when there is none) and b the position of its second "-" minus 1 (-1 when there is none).
-- The prefix is the number's first a - 2 characters; the suffix its characters from b + 2 on
-- (when b > 0); the parcel F's characters from a up to b (to the end when there is no second
-- "-"), blanks trimmed, "1" when empty. "NF10-1/2019" gives "NF10", "1", "2019"; "123" gives
-- "", "123", "". Parts that are empty come back as empty texts.
CREATE FUNCTION korva_fin.partes_numero_titulo(p_numero varchar, OUT prefixo varchar,
                                               OUT parcela varchar, OUT sufixo varchar)
    LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    f varchar := replace(coalesce(p_numero, ''), '/', '-');
    primeiro integer := strpos(f, '-');
    segundo integer := 0;
    a integer;
    b integer;
BEGIN
    IF primeiro > 0 AND strpos(substr(f, primeiro + 1), '-') > 0 THEN
        segundo := primeiro + strpos(substr(f, primeiro + 1), '-');
    END IF;
    a := primeiro + 1;
    b := segundo - 1;
    prefixo := CASE WHEN a - 2 < 1 THEN '' ELSE substr(p_numero, 1, a - 2) END;
    sufixo := CASE WHEN b > 0 THEN substr(p_numero, b + 2, 100) ELSE '' END;
    parcela := trim(CASE WHEN b < a THEN substr(f, a, 100) ELSE substr(f, a, b - a + 1) END);
    IF parcela = '' THEN
        parcela := '1';
    END IF;
END
$$;
GRANT EXECUTE ON FUNCTION korva_fin.partes_numero_titulo(varchar) TO korva_usuario;

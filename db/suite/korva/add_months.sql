-- ADD_MONTHS of the suite's statements: the date n months on (or back), keeping the time of day.
-- The day of the month stays, except that the last day of a month, or a day the target month
-- lacks, gives the target month's last day: 30/04 + 1 is 31/05 (interval arithmetic gives
-- 30/05), 31/01 + 1 is 28/02 or 29/02, 28/02/2023 + 1 is 31/03.
CREATE FUNCTION korva.add_months(p_data timestamp, p_meses integer) RETURNS timestamp
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE
        WHEN date_trunc('day', p_data) = date_trunc('month', p_data) + interval '1 month - 1 day'
        THEN date_trunc('month', p_data) + make_interval(months => p_meses)
             + interval '1 month - 1 day' + (p_data - date_trunc('day', p_data))
        ELSE p_data + make_interval(months => p_meses)
    END
$$;
GRANT EXECUTE ON FUNCTION korva.add_months(timestamp, integer) TO korva_usuario;

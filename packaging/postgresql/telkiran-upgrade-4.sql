-- Brings a Telkiran classroom database of schema version 3 to version 4: the
-- practice at the child's level (level 3), the number of hidden summands of
-- each exercise, and telkiran.sum_difficulty for the class's computers. An
-- older server takes telkiran-upgrade-3.sql first: the upgrades run in the
-- order of their numbers.
--
-- Run once, as a superuser, in the classroom database:
--   psql -d telkiran -f telkiran-upgrade-4.sql
-- A database at version 4 already is left as it is.

\set ON_ERROR_STOP on

BEGIN;

DO $$
BEGIN
    IF NOT coalesce(obj_description('telkiran'::regnamespace, 'pg_namespace') = ANY (ARRAY[
            'Telkiran classroom results, schema version 3', 'Telkiran classroom results, schema version 4']), false) THEN
        RAISE EXCEPTION 'this is not a Telkiran classroom database of schema version 3: run telkiran-upgrade-3.sql first';
    END IF;
END
$$;

SELECT obj_description('telkiran'::regnamespace, 'pg_namespace') = 'Telkiran classroom results, schema version 4'
    AS up_to_date \gset
\if :up_to_date
    \echo the classroom database is at schema version 4 already
    ROLLBACK;
    \quit
\endif

SET ROLE telkiran_owner;

ALTER TABLE telkiran.exercises DROP CONSTRAINT exercises_level_check;
-- 1: targets up to 10, 2: from 10 to 20, 3: sums chosen at the child's level.
ALTER TABLE telkiran.exercises ADD CONSTRAINT exercises_level_check CHECK (level IN (1, 2, 3));
-- The number of hidden summands; NULL from computers that did not tell it.
ALTER TABLE telkiran.exercises ADD COLUMN summands smallint CHECK (summands BETWEEN 2 AND 4);

-- How hard each sum is for the class: the computers learn from it which sums
-- to offer a child. Counts only, over the caller's own class, per level it
-- was played at, and only of sums at least three children answered there, so
-- no child's answers show.
CREATE VIEW telkiran.sum_difficulty WITH (security_barrier) AS
SELECT e.level, e.target, e.summands,
       count(*) AS answers,
       count(*) FILTER (WHERE e.ending = 'solved') AS solved,
       count(*) FILTER (WHERE e.ending = 'solved' AND e.duration_ms < 5000) AS solved_fast
FROM telkiran.exercises e
JOIN telkiran.classes c ON c.name = e.class
WHERE current_user IN (c.computers_role, c.teacher_role)
  AND e.summands IS NOT NULL AND e.ending <> 'stopped'
GROUP BY e.level, e.target, e.summands
HAVING count(DISTINCT telkiran.child_key(e.child)) >= 3;

RESET ROLE;

GRANT SELECT ON telkiran.sum_difficulty TO telkiran_computers, telkiran_teachers;

-- telkiran.add_exercises that keeps the summands (the summaries are built
-- again from the exercises on the way).
\ir telkiran-summaries.sql

COMMENT ON SCHEMA telkiran IS 'Telkiran classroom results, schema version 4';

COMMIT;

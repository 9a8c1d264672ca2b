-- Brings a Telkiran classroom database of schema version 1 or 2 to version 3:
-- which names are one child follows the game's own rule (telkiran.child_key:
-- the white space at the ends cut off, tabs too, and each letter in lower
-- case whatever the database's locale). Names of one child by the new rule
-- become one, the spelling played most recently kept; the summaries (made
-- here for a server of version 1) are built again by the new rule.
--
-- Run once, as a superuser, in the classroom database:
--   psql -d telkiran -f telkiran-upgrade-3.sql
-- A database at version 3 already is left as it is.

\set ON_ERROR_STOP on

BEGIN;

DO $$
BEGIN
    IF NOT coalesce(obj_description('telkiran'::regnamespace, 'pg_namespace') = ANY (ARRAY[
            'Telkiran classroom results, schema version 1', 'Telkiran classroom results, schema version 2',
            'Telkiran classroom results, schema version 3']), false) THEN
        RAISE EXCEPTION 'this is not a Telkiran classroom database of schema version 1 or 2';
    END IF;
END
$$;

SELECT obj_description('telkiran'::regnamespace, 'pg_namespace') = 'Telkiran classroom results, schema version 3'
    AS up_to_date \gset
\if :up_to_date
    \echo the classroom database is at schema version 3 already
    ROLLBACK;
    \quit
\endif

\ir telkiran-child-key.sql

-- One row per child by the new rule: the one played most recently stays.
DELETE FROM telkiran.children c
    USING telkiran.children d
    WHERE c.class = d.class AND telkiran.child_key(c.name) = telkiran.child_key(d.name)
      AND (c.last_played, c.name) < (d.last_played, d.name);
UPDATE telkiran.children SET name = telkiran.trimmed_name(name) WHERE name <> telkiran.trimmed_name(name);

DROP INDEX telkiran.children_class_name;
CREATE UNIQUE INDEX children_class_key ON telkiran.children (class, telkiran.child_key(name));
ALTER TABLE telkiran.children DROP CONSTRAINT children_name_check,
    ADD CONSTRAINT children_name_check
        CHECK (name = telkiran.trimmed_name(name) AND name <> '' AND length(name) <= 200);
-- New exercises only: one handed in before keeps its name as it came.
ALTER TABLE telkiran.exercises DROP CONSTRAINT exercises_child_check,
    ADD CONSTRAINT exercises_child_check
        CHECK (telkiran.trimmed_name(child) <> '' AND length(child) <= 200) NOT VALID;
-- Made again by the summaries below, on the new key.
DROP INDEX IF EXISTS telkiran.exercises_class_child_began;

\ir telkiran-summaries.sql

REVOKE ALL ON FUNCTION telkiran.trimmed_name(text), telkiran.child_key(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION telkiran.trimmed_name(text), telkiran.child_key(text) TO telkiran_computers, telkiran_teachers;

COMMENT ON SCHEMA telkiran IS 'Telkiran classroom results, schema version 3';

COMMIT;

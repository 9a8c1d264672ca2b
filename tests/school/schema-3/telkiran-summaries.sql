-- The summaries of a class's exercises, the same the game keeps in its own
-- record: per child, local day, level and clock; per target number; and the
-- solving times counted in buckets. telkiran.add_exercises brings them up to
-- date in the same transaction as the exercises it takes, so the teacher's
-- view reads a school year as a few thousand rows, never the exercises.
--
-- Part of telkiran.sql; a server made before the summaries gets them with
-- telkiran-upgrade-3.sql. Run again, as a superuser, in one transaction, it
-- builds them again from the exercises (batches handed in meanwhile wait):
--   psql -d telkiran -1 -f telkiran-summaries.sql

\set ON_ERROR_STOP on

SET ROLE telkiran_owner;

-- child_key: the name as the server matches it, telkiran.child_key(child).
CREATE TABLE IF NOT EXISTS telkiran.day_summary (
    class     text NOT NULL REFERENCES telkiran.classes ON DELETE CASCADE,
    child_key text NOT NULL,
    day       integer NOT NULL, -- the local day it began on, in days since 1970-01-01
    level     smallint NOT NULL,
    timed     boolean NOT NULL,
    exercises integer NOT NULL, -- finished ones; stopped ones count apart
    solved    integer NOT NULL,
    stopped   integer NOT NULL,
    PRIMARY KEY (class, child_key, day, level, timed)
);
CREATE TABLE IF NOT EXISTS telkiran.target_summary (
    class     text NOT NULL REFERENCES telkiran.classes ON DELETE CASCADE,
    child_key text NOT NULL,
    target    smallint NOT NULL,
    level     smallint NOT NULL,
    timed     boolean NOT NULL,
    attempts  integer NOT NULL,
    solved    integer NOT NULL,
    PRIMARY KEY (class, child_key, target, level, timed)
);
-- How many were solved in each bucket of time: 100 ms wide up to a minute, a
-- second wide up to ten minutes, one bucket beyond (as the game counts them).
CREATE TABLE IF NOT EXISTS telkiran.solve_time (
    class     text NOT NULL REFERENCES telkiran.classes ON DELETE CASCADE,
    child_key text NOT NULL,
    level     smallint NOT NULL,
    timed     boolean NOT NULL,
    target    smallint NOT NULL,
    bucket    smallint NOT NULL,
    solved    integer NOT NULL,
    PRIMARY KEY (class, child_key, level, timed, target, bucket)
);
-- A child's last session, found without reading the child's year.
CREATE INDEX IF NOT EXISTS exercises_class_child_began ON telkiran.exercises (class, (telkiran.child_key(child)), began);
-- That session's exercises, found without reading the child's year.
CREATE INDEX IF NOT EXISTS exercises_session ON telkiran.exercises (session_id);

CREATE OR REPLACE FUNCTION telkiran.local_day(began timestamptz, utc_offset_s integer) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN floor((extract(epoch FROM began) + utc_offset_s) / 86400)::integer;

CREATE OR REPLACE FUNCTION telkiran.duration_bucket(duration_ms bigint) RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN duration_ms < 0 THEN 0
            WHEN duration_ms < 60000 THEN duration_ms / 100
            WHEN duration_ms < 600000 THEN 600 + (duration_ms - 60000) / 1000
            ELSE 1140 END;

-- A batch of exercises from a class's computer, a JSON array of objects with
-- the fields of telkiran.exercises (session for session_id; no class, no
-- received). The class is the caller's, whatever the batch says. An exercise
-- already there is left as it is, so a resend counts once. The summaries
-- take the new ones in the same statement. Returns how many were new.
CREATE OR REPLACE FUNCTION telkiran.add_exercises(batch jsonb) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    own_class text;
    added integer;
BEGIN
    SELECT c.name INTO own_class FROM telkiran.classes c WHERE c.computers_role = session_user;
    IF own_class IS NULL THEN
        RAISE EXCEPTION 'the login % hands in for no class', session_user USING ERRCODE = 'insufficient_privilege';
    END IF;
    IF jsonb_typeof(batch) IS DISTINCT FROM 'array' THEN
        RAISE EXCEPTION 'a batch is a JSON array of exercises' USING ERRCODE = 'invalid_parameter_value';
    END IF;

    WITH incoming AS (
        SELECT * FROM jsonb_to_recordset(batch) AS r(
            id uuid, session uuid, computer text, child text, began timestamptz, utc_offset_s integer,
            level smallint, timed boolean, target smallint, cards smallint[], suit text,
            pick_cards smallint[], pick_values smallint[], pick_ms integer[],
            ending text, duration_ms bigint, points smallint)
    ), stored AS (
        INSERT INTO telkiran.exercises AS e
            (id, class, computer, session_id, child, began, utc_offset_s, level, timed, target, cards, suit,
             pick_cards, pick_values, pick_ms, ending, duration_ms, points)
        SELECT i.id, own_class, i.computer, i.session, i.child, i.began, i.utc_offset_s, i.level, i.timed,
               i.target, i.cards, i.suit, i.pick_cards, i.pick_values, i.pick_ms, i.ending, i.duration_ms,
               i.points
        FROM incoming i
        ON CONFLICT (id) DO NOTHING
        RETURNING e.child, e.began, e.utc_offset_s, e.level, e.timed, e.target, e.ending, e.duration_ms
    ), named AS (
        -- In the order of the names, so two computers never wait on each other in a circle.
        INSERT INTO telkiran.children AS c (class, name, last_played)
        SELECT own_class, min(telkiran.trimmed_name(s.child)), max(s.began)
        FROM stored s
        GROUP BY telkiran.child_key(s.child)
        ORDER BY telkiran.child_key(s.child)
        ON CONFLICT (class, telkiran.child_key(name)) DO UPDATE SET last_played = greatest(c.last_played, excluded.last_played)
    ), days AS (
        INSERT INTO telkiran.day_summary AS d
        SELECT own_class, telkiran.child_key(s.child), telkiran.local_day(s.began, s.utc_offset_s), s.level, s.timed,
               count(*) FILTER (WHERE s.ending <> 'stopped'), count(*) FILTER (WHERE s.ending = 'solved'),
               count(*) FILTER (WHERE s.ending = 'stopped')
        FROM stored s GROUP BY 2, 3, 4, 5 ORDER BY 2, 3, 4, 5
        ON CONFLICT (class, child_key, day, level, timed) DO UPDATE SET exercises = d.exercises + excluded.exercises,
            solved = d.solved + excluded.solved, stopped = d.stopped + excluded.stopped
    ), targets AS (
        INSERT INTO telkiran.target_summary AS t
        SELECT own_class, telkiran.child_key(s.child), s.target, s.level, s.timed, count(*),
               count(*) FILTER (WHERE s.ending = 'solved')
        FROM stored s WHERE s.ending <> 'stopped' GROUP BY 2, 3, 4, 5 ORDER BY 2, 3, 4, 5
        ON CONFLICT (class, child_key, target, level, timed) DO UPDATE SET attempts = t.attempts + excluded.attempts,
            solved = t.solved + excluded.solved
    ), times AS (
        INSERT INTO telkiran.solve_time AS b
        SELECT own_class, telkiran.child_key(s.child), s.level, s.timed, s.target, telkiran.duration_bucket(s.duration_ms),
               count(*)
        FROM stored s WHERE s.ending = 'solved' GROUP BY 2, 3, 4, 5, 6 ORDER BY 2, 3, 4, 5, 6
        ON CONFLICT (class, child_key, level, timed, target, bucket) DO UPDATE SET solved = b.solved + excluded.solved
    )
    SELECT count(*) INTO added FROM stored;
    RETURN added;
END
$$;

RESET ROLE;

REVOKE ALL ON FUNCTION telkiran.add_exercises(jsonb), telkiran.local_day(timestamptz, integer),
    telkiran.duration_bucket(bigint) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION telkiran.add_exercises(jsonb) TO telkiran_computers;
-- The teacher reads the class's summaries and, forgetting a child, deletes its rows.
GRANT SELECT, DELETE ON telkiran.day_summary, telkiran.target_summary, telkiran.solve_time TO telkiran_teachers;

ALTER TABLE telkiran.day_summary ENABLE ROW LEVEL SECURITY;
ALTER TABLE telkiran.target_summary ENABLE ROW LEVEL SECURITY;
ALTER TABLE telkiran.solve_time ENABLE ROW LEVEL SECURITY;
DO $$
DECLARE
    summary text;
BEGIN
    FOREACH summary IN ARRAY ARRAY['day_summary', 'target_summary', 'solve_time'] LOOP
        EXECUTE format('DROP POLICY IF EXISTS teacher_reads ON telkiran.%I', summary);
        EXECUTE format('DROP POLICY IF EXISTS teacher_forgets ON telkiran.%I', summary);
        EXECUTE format('CREATE POLICY teacher_reads ON telkiran.%I FOR SELECT TO telkiran_teachers'
                       ' USING (class IN (SELECT c.name FROM telkiran.classes c WHERE c.teacher_role = current_user))',
                       summary);
        EXECUTE format('CREATE POLICY teacher_forgets ON telkiran.%I FOR DELETE TO telkiran_teachers'
                       ' USING (class IN (SELECT c.name FROM telkiran.classes c WHERE c.teacher_role = current_user))',
                       summary);
    END LOOP;
END
$$;

-- Built from the exercises already kept (none on a new server), in one
-- step even when this file runs without -1. No batch comes in between:
-- add_exercises waits for it.
DO $$
BEGIN
    LOCK TABLE telkiran.exercises IN SHARE MODE;
    DELETE FROM telkiran.day_summary;
    DELETE FROM telkiran.target_summary;
    DELETE FROM telkiran.solve_time;
    INSERT INTO telkiran.day_summary
    SELECT class, telkiran.child_key(child), telkiran.local_day(began, utc_offset_s), level, timed,
           count(*) FILTER (WHERE ending <> 'stopped'), count(*) FILTER (WHERE ending = 'solved'),
           count(*) FILTER (WHERE ending = 'stopped')
    FROM telkiran.exercises GROUP BY 1, 2, 3, 4, 5;
    INSERT INTO telkiran.target_summary
    SELECT class, telkiran.child_key(child), target, level, timed, count(*), count(*) FILTER (WHERE ending = 'solved')
    FROM telkiran.exercises WHERE ending <> 'stopped' GROUP BY 1, 2, 3, 4, 5;
    INSERT INTO telkiran.solve_time
    SELECT class, telkiran.child_key(child), level, timed, target, telkiran.duration_bucket(duration_ms), count(*)
    FROM telkiran.exercises WHERE ending = 'solved' GROUP BY 1, 2, 3, 4, 5, 6;
END
$$;

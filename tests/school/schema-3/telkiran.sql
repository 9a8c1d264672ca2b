-- Telkiran's classroom database: the exercises every computer of a class
-- sends, the names of the class's children, and who may see what.
--
-- Run once, as a superuser, in a database of its own:
--   createdb telkiran
--   psql -d telkiran -f telkiran.sql
-- then add each class with telkiran-add-class.sh (or telkiran.add_class).
--
-- Who may do what:
--   telkiran_<class>_computers  the login of a class's computers. Its password
--       sits on every computer of the class, readable by every account that
--       runs the game, so it can do only what the game needs: hand in
--       exercises through telkiran.add_exercises (for its own class, however
--       it is called) and read the names of its own class's children. It
--       cannot read, change or delete any exercise, nor see another class.
--   telkiran_<class>_teacher    the teacher's login: reads its own class's
--       exercises and names and may delete them (a parent asking to forget a
--       child). Nothing of another class. Its password is kept on the
--       teacher's own computer only.
--   telkiran_owner              owns everything; nobody logs in as it.

\set ON_ERROR_STOP on

BEGIN;

-- Group roles, shared by every database of the server.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'telkiran_owner') THEN
        CREATE ROLE telkiran_owner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'telkiran_computers') THEN
        CREATE ROLE telkiran_computers NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'telkiran_teachers') THEN
        CREATE ROLE telkiran_teachers NOLOGIN;
    END IF;
END
$$;

-- Only the game's logins may connect, and none may make temporary tables.
DO $$
BEGIN
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO telkiran_computers, telkiran_teachers', current_database());
END
$$;
REVOKE ALL ON SCHEMA public FROM PUBLIC;

CREATE SCHEMA telkiran AUTHORIZATION telkiran_owner;
COMMENT ON SCHEMA telkiran IS 'Telkiran classroom results, schema version 3';

-- telkiran.trimmed_name and telkiran.child_key: which names are one child.
\ir telkiran-child-key.sql

SET ROLE telkiran_owner;

CREATE TABLE telkiran.classes (
    name           text PRIMARY KEY CHECK (name ~ '^[a-z0-9_]{1,40}$'),
    computers_role name NOT NULL UNIQUE,
    teacher_role   name NOT NULL UNIQUE
);

-- The names the class's computers offer as buttons, the most recent first.
CREATE TABLE telkiran.children (
    class       text NOT NULL REFERENCES telkiran.classes ON DELETE CASCADE,
    name        text NOT NULL CHECK (name = telkiran.trimmed_name(name) AND name <> '' AND length(name) <= 200),
    last_played timestamptz NOT NULL
);
-- One child whatever the case of the letters.
CREATE UNIQUE INDEX children_class_key ON telkiran.children (class, telkiran.child_key(name));

CREATE TABLE telkiran.exercises (
    -- Made by the computer when the exercise began: a resend is the same row.
    id           uuid PRIMARY KEY,
    class        text NOT NULL REFERENCES telkiran.classes ON DELETE CASCADE,
    computer     text NOT NULL CHECK (length(computer) <= 255),
    session_id   uuid,
    child        text NOT NULL CHECK (telkiran.trimmed_name(child) <> '' AND length(child) <= 200),
    began        timestamptz NOT NULL,
    -- The computer's offset from UTC when it began, so the local time can be shown.
    utc_offset_s integer NOT NULL CHECK (utc_offset_s BETWEEN -64800 AND 64800),
    level        smallint NOT NULL CHECK (level IN (1, 2)),
    timed        boolean NOT NULL,
    target       smallint NOT NULL CHECK (target BETWEEN 1 AND 20),
    cards        smallint[] NOT NULL
                 CHECK (cardinality(cards) = 10 AND cards <@ '{1,2,3,4,5,6,7,8,9,10}'::smallint[]),
    suit         text NOT NULL CHECK (length(suit) <= 1),
    -- The picks in order: where the card lay (0..9), its value, and when (ms after the beginning).
    pick_cards   smallint[] NOT NULL CHECK (pick_cards <@ '{0,1,2,3,4,5,6,7,8,9}'::smallint[]),
    pick_values  smallint[] NOT NULL CHECK (pick_values <@ '{1,2,3,4,5,6,7,8,9,10}'::smallint[]),
    pick_ms      integer[] NOT NULL,
    ending       text NOT NULL CHECK (ending IN ('solved', 'overshot', 'time_up', 'stopped')),
    duration_ms  bigint NOT NULL CHECK (duration_ms >= 0),
    points       smallint NOT NULL CHECK (points BETWEEN 0 AND 3),
    received     timestamptz NOT NULL DEFAULT now(),
    CHECK (cardinality(pick_values) = cardinality(pick_cards) AND cardinality(pick_ms) = cardinality(pick_cards))
);
CREATE INDEX exercises_class_began ON telkiran.exercises (class, began);

RESET ROLE;

-- Adds a class and its two logins. Run by a superuser; a NULL password
-- leaves the login without one (set it later with psql's \password).
CREATE PROCEDURE telkiran.add_class(class text, computers_password text, teacher_password text)
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    computers name := 'telkiran_' || class || '_computers';
    teacher name := 'telkiran_' || class || '_teacher';
BEGIN
    IF class IS NULL OR class !~ '^[a-z0-9_]{1,40}$' THEN
        RAISE EXCEPTION 'a class name is 1 to 40 of a-z, 0-9 and _, not %', quote_nullable(class)
            USING ERRCODE = 'invalid_parameter_value';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE telkiran_computers', computers, computers_password);
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE telkiran_teachers', teacher, teacher_password);
    INSERT INTO telkiran.classes (name, computers_role, teacher_role) VALUES (class, computers, teacher);
END
$$;
ALTER PROCEDURE telkiran.add_class(text, text, text) OWNER TO telkiran_owner;

GRANT USAGE ON SCHEMA telkiran TO telkiran_computers, telkiran_teachers;
GRANT SELECT ON telkiran.classes TO telkiran_computers, telkiran_teachers;
GRANT SELECT ON telkiran.children TO telkiran_computers;
GRANT SELECT, DELETE ON telkiran.children, telkiran.exercises TO telkiran_teachers;

-- Every login sees its own class's rows and no other's.
ALTER TABLE telkiran.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE telkiran.children ENABLE ROW LEVEL SECURITY;
ALTER TABLE telkiran.exercises ENABLE ROW LEVEL SECURITY;

CREATE POLICY own_class ON telkiran.classes FOR SELECT TO telkiran_computers, telkiran_teachers
    USING (current_user IN (computers_role, teacher_role));

CREATE POLICY names_of_own_class ON telkiran.children FOR SELECT TO telkiran_computers, telkiran_teachers
    USING (class IN (SELECT c.name FROM telkiran.classes c WHERE current_user IN (c.computers_role, c.teacher_role)));
CREATE POLICY teacher_forgets_a_name ON telkiran.children FOR DELETE TO telkiran_teachers
    USING (class IN (SELECT c.name FROM telkiran.classes c WHERE c.teacher_role = current_user));

CREATE POLICY teacher_reads ON telkiran.exercises FOR SELECT TO telkiran_teachers
    USING (class IN (SELECT c.name FROM telkiran.classes c WHERE c.teacher_role = current_user));
CREATE POLICY teacher_forgets ON telkiran.exercises FOR DELETE TO telkiran_teachers
    USING (class IN (SELECT c.name FROM telkiran.classes c WHERE c.teacher_role = current_user));

-- The summaries and telkiran.add_exercises, which keeps them.
\ir telkiran-summaries.sql

REVOKE ALL ON ALL FUNCTIONS IN SCHEMA telkiran FROM PUBLIC;
REVOKE ALL ON ALL PROCEDURES IN SCHEMA telkiran FROM PUBLIC;
GRANT EXECUTE ON FUNCTION telkiran.add_exercises(jsonb) TO telkiran_computers;
GRANT EXECUTE ON FUNCTION telkiran.trimmed_name(text), telkiran.child_key(text) TO telkiran_computers, telkiran_teachers;

COMMIT;

-- Which names are one child: the game's own rule (results/ChildKey.cpp),
-- whatever the database's locale. Part of telkiran.sql and of
-- telkiran-upgrade-3.sql; change it with ChildKey.cpp or not at all.

SET ROLE telkiran_owner;

-- The white space a name loses at its ends: every character Unicode calls a
-- space, tabs and line breaks too (what the game's QString::trimmed() cuts).
CREATE OR REPLACE FUNCTION telkiran.trimmed_name(spelling text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN btrim(spelling, E'\t\n\x0B\f\r ' || U&'\0085\00A0\1680\2000\2001\2002\2003\2004\2005\2006\2007\2008\2009\200A\2028\2029\202F\205F\3000');

-- The key that makes "Sanne", "sanne", " Sanne " and "Sanne<tab>" one child:
-- the name trimmed as above, then each letter in lower case by Unicode's
-- one-letter mapping.
CREATE OR REPLACE FUNCTION telkiran.child_key(spelling text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN lower(telkiran.trimmed_name(spelling) COLLATE pg_catalog."C.utf8");

RESET ROLE;

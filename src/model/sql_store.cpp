/*
 * Keeps the installation catalogue in a SQL database, either a SQLite file or a PostgreSQL server,
 * through Qt SQL. Each installation is a row of summary columns plus a qCompress'd packet, and
 * every save or delete matches the version it was loaded at. SqlCatalogueStore connects, brings
 * the schema up through the numbered migrations, and then lists, reads, writes, adds and removes
 * rows, turning driver and server errors into StoreFailure kinds through fail(), sqlFailed() and
 * serverRefused(). On PostgreSQL the migration also installs profiles, check-outs, an audit trail
 * and triggers, which PgTeamCatalogue reaches through the store's own connection and state. open()
 * must succeed before anything else, and lock()/unlock() hold a whole-catalogue lock.
 */
#include "sql_store.h"

#include "catalogueio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QThread>

#include <atomic>

namespace velmora::model {

namespace {

// The advisory lock that stands for "writing the whole catalogue" on a PostgreSQL server.
constexpr int kLockClass = 0x56454C4D;
// The second key of the two-key advisory lock; with kLockClass it names the one lock tryLockOnce()
// takes and unlock() releases, and the holder query in tryLockOnce() matches on both keys.
constexpr int kLockWhole = 0;
// The most an installation's packet may claim to take once uncompressed.
constexpr quint32 kMaxPacketBytes = 256u << 20;

// Timestamps are stored as text: converted to UTC and written as ISO 8601 with milliseconds, so
// they end in "Z" whatever the local zone was.
QString stamp(const QDateTime& t) {
  return t.toUTC().toString(Qt::ISODateWithMs);
}
// Reads stamps with and without milliseconds; a text neither form accepts gives an invalid
// QDateTime, which stays invalid after toUTC().
QDateTime fromStamp(const QString& s) {
  QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
  if (!t.isValid()) t = QDateTime::fromString(s, Qt::ISODate);
  return t.toUTC();
}

// Where the migration to version 2 fills the copies without codes (done by the program: the
// packets are compressed).
const char kFillPublicPackets[] = "-- packet_public";

// The statements that bring a schema of version N-1 to version N; [0] makes version 1. In
// PostgreSQL statements `@S@` stands for the catalogue's schema.
QStringList migration(int to, bool postgres) {
  // Each case returns the steps from the version before; migrate() runs them from the stored
  // version plus one, so a catalogue already past a case never runs it again.
  switch (to) {
  case 1:
    // Version 1 is one table on both engines; only the key column and the packet type differ
    // (BIGSERIAL and BYTEA on PostgreSQL, an AUTOINCREMENT INTEGER and BLOB on SQLite). The
    // lower() indexes serve list(), which searches lower(customer) and lower(address).
    return {
        QStringLiteral("CREATE TABLE installations ("
                       " id %1,"
                       " number INTEGER NOT NULL,"
                       " customer TEXT NOT NULL,"
                       " phone TEXT NOT NULL,"
                       " address TEXT NOT NULL,"
                       " model TEXT NOT NULL,"
                       " remote_code TEXT NOT NULL,"
                       " packet %2 NOT NULL,"
                       " version BIGINT NOT NULL,"
                       " changed_at TEXT NOT NULL,"
                       " changed_by TEXT NOT NULL)")
            .arg(postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                          : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
                 postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")),
        QStringLiteral("CREATE INDEX installations_order ON installations (number, id)"),
        QStringLiteral("CREATE INDEX installations_customer ON installations (lower(customer))"),
        QStringLiteral("CREATE INDEX installations_phone ON installations (phone)"),
        QStringLiteral("CREATE INDEX installations_address ON installations (lower(address))"),
        QStringLiteral("CREATE INDEX installations_model ON installations (model)"),
    };
  case 2: {
    // SQLite has no roles, check-outs or audit trail: version 2 is an empty step there, yet
    // migrate() still records it, so both engines reach the same schema number.
    if (!postgres) return {};
    // Version 2 on PostgreSQL: three NOLOGIN profile groups shared by the server, the migrating
    // user made an Amministratore, packet_public filled by the program, installation_versions
    // seeded with every row's current version, an append-only audit table, check-outs under
    // row-level security, triggers that refuse changes to a held installation and record every
    // change, and SECURITY DEFINER functions with search_path fixed to the catalogue's schema,
    // through which operators and holds are managed. The grants at the end decide what each
    // profile may read, write and execute.
    static const char* const kVersion2[] = {
        // The profiles, shared by every catalogue of the server.
        R"SQL(DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velmora_amministratore') THEN
    CREATE ROLE velmora_amministratore NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velmora_tecnico') THEN
    CREATE ROLE velmora_tecnico NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velmora_consultazione') THEN
    CREATE ROLE velmora_consultazione NOLOGIN;
  END IF;
END $$)SQL",
        "GRANT velmora_amministratore TO CURRENT_USER",
        "ALTER TABLE installations ADD COLUMN packet_public BYTEA",
        kFillPublicPackets,
        R"SQL(CREATE TABLE installation_versions (
  installation_id BIGINT NOT NULL, version BIGINT NOT NULL, number INTEGER NOT NULL,
  customer TEXT NOT NULL, phone TEXT NOT NULL, address TEXT NOT NULL, model TEXT NOT NULL,
  remote_code TEXT NOT NULL, packet BYTEA NOT NULL, packet_public BYTEA,
  changed_at TIMESTAMPTZ NOT NULL DEFAULT now(), operator TEXT NOT NULL, action TEXT NOT NULL,
  PRIMARY KEY (installation_id, version)))SQL",
        R"SQL(INSERT INTO installation_versions (installation_id, version, number, customer, phone,
  address, model, remote_code, packet, packet_public, operator, action)
  SELECT id, version, number, customer, phone, address, model, remote_code, packet,
  packet_public, changed_by, 'creazione' FROM installations)SQL",
        R"SQL(CREATE TABLE audit (
  id BIGSERIAL PRIMARY KEY, at TIMESTAMPTZ NOT NULL DEFAULT now(),
  operator TEXT NOT NULL DEFAULT session_user, computer TEXT NOT NULL DEFAULT '',
  action TEXT NOT NULL, installation_id BIGINT, number INTEGER, version BIGINT,
  details JSONB NOT NULL DEFAULT '{}'))SQL",
        "CREATE INDEX audit_installation ON audit (installation_id, id)",
        R"SQL(CREATE FUNCTION velmora_audit_append_only() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'Il registro delle operazioni non può essere modificato né cancellato'
    USING ERRCODE = 'VL002';
END $$)SQL",
        "CREATE TRIGGER audit_append_only BEFORE UPDATE OR DELETE ON audit FOR EACH ROW "
        "EXECUTE FUNCTION velmora_audit_append_only()",
        "CREATE TRIGGER audit_no_truncate BEFORE TRUNCATE ON audit FOR EACH STATEMENT "
        "EXECUTE FUNCTION velmora_audit_append_only()",
        "CREATE TABLE team_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
        "INSERT INTO team_settings (key, value) VALUES ('checkout_expiry_seconds', '120')",
        R"SQL(CREATE FUNCTION velmora_expiry() RETURNS interval LANGUAGE sql STABLE
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
  SELECT make_interval(secs => coalesce((SELECT value::int FROM team_settings
    WHERE key = 'checkout_expiry_seconds'), 120))
$$)SQL",
        R"SQL(CREATE FUNCTION velmora_computer() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(current_setting('velmora.computer', true), '')
$$)SQL",
        R"SQL(CREATE TABLE checkouts (
  installation_id BIGINT PRIMARY KEY, operator TEXT NOT NULL, computer TEXT NOT NULL DEFAULT '',
  since TIMESTAMPTZ NOT NULL DEFAULT now(), heartbeat TIMESTAMPTZ NOT NULL DEFAULT now(),
  off_site BOOLEAN NOT NULL DEFAULT false, off_site_version BIGINT NOT NULL DEFAULT 0))SQL",
        "ALTER TABLE checkouts ENABLE ROW LEVEL SECURITY",
        "CREATE POLICY checkouts_read ON checkouts FOR SELECT USING (true)",
        "CREATE POLICY checkouts_own_insert ON checkouts FOR INSERT TO velmora_tecnico "
        "WITH CHECK (operator = session_user)",
        "CREATE POLICY checkouts_own_update ON checkouts FOR UPDATE TO velmora_tecnico "
        "USING (operator = session_user) WITH CHECK (operator = session_user)",
        "CREATE POLICY checkouts_own_delete ON checkouts FOR DELETE TO velmora_tecnico "
        "USING (operator = session_user)",
        "CREATE POLICY checkouts_admin ON checkouts FOR ALL TO velmora_amministratore "
        "USING (true) WITH CHECK (true)",
        // Writes one audit line as the session's operator; only the functions below call it.
        R"SQL(CREATE FUNCTION velmora_audit_write(p_action text, p_id bigint, p_details jsonb)
RETURNS void LANGUAGE sql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
  INSERT INTO audit (operator, computer, action, installation_id, number, version, details)
  SELECT session_user, velmora_computer(), p_action, nullif(p_id, 0), i.number, i.version,
         coalesce(p_details, '{}'::jsonb)
  FROM (SELECT 1) one LEFT JOIN installations i ON i.id = p_id
$$)SQL",
        // Refuses a change by anyone but the holder of a live check-out; a change made without
        // raising the version (with a database tool) still makes a new version.
        R"SQL(CREATE FUNCTION velmora_installation_in_use() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  c checkouts%ROWTYPE;
BEGIN
  SELECT * INTO c FROM checkouts k WHERE k.installation_id = OLD.id;
  IF FOUND AND c.operator <> session_user::text
     AND (c.off_site OR c.heartbeat >= now() - velmora_expiry()) THEN
    RAISE EXCEPTION 'In uso da % su % dalle %', c.operator, c.computer,
      to_char(c.since, 'HH24:MI') USING ERRCODE = 'VL001';
  END IF;
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  IF NEW.version <= OLD.version AND NEW IS DISTINCT FROM OLD THEN
    NEW.version := OLD.version + 1;
  END IF;
  RETURN NEW;
END $$)SQL",
        // Every version and every change in the audit trail, whoever made it and however.
        R"SQL(CREATE FUNCTION velmora_installation_changed() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  act text;
  det jsonb;
  ch text;
BEGIN
  IF TG_OP = 'DELETE' THEN
    INSERT INTO audit (operator, computer, action, installation_id, number, version, details)
    VALUES (session_user, velmora_computer(), 'eliminazione', OLD.id, OLD.number, OLD.version,
            jsonb_build_object('cliente', OLD.customer));
    DELETE FROM checkouts k WHERE k.installation_id = OLD.id;
    RETURN OLD;
  END IF;
  IF TG_OP = 'INSERT' THEN
    act := 'creazione';
    det := jsonb_build_object('cliente', NEW.customer);
  ELSE
    act := coalesce(nullif(current_setting('velmora.action', true), ''), 'salvataggio');
    IF act NOT IN ('salvataggio', 'ripristino', 'rientro') THEN
      act := 'salvataggio';
    END IF;
    ch := nullif(current_setting('velmora.changes', true), '');
    IF ch IS NOT NULL THEN
      BEGIN
        det := jsonb_build_object('differenze', ch::jsonb);
      EXCEPTION WHEN others THEN
        det := NULL;
      END;
    END IF;
    IF det IS NULL THEN
      SELECT jsonb_build_object('differenze', coalesce(jsonb_agg(jsonb_build_object(
               'table', 'installations', 'field', v.k, 'left', v.o, 'right', v.n)), '[]'::jsonb))
        INTO det
        FROM (VALUES
          ('number', to_jsonb(OLD.number), to_jsonb(NEW.number), OLD.number <> NEW.number),
          ('customer', to_jsonb(OLD.customer), to_jsonb(NEW.customer),
           OLD.customer <> NEW.customer),
          ('phone', to_jsonb(OLD.phone), to_jsonb(NEW.phone), OLD.phone <> NEW.phone),
          ('address', to_jsonb(OLD.address), to_jsonb(NEW.address), OLD.address <> NEW.address),
          ('model', to_jsonb(OLD.model), to_jsonb(NEW.model), OLD.model <> NEW.model),
          ('remote_code', NULL::jsonb, NULL::jsonb, OLD.remote_code <> NEW.remote_code),
          ('packet', NULL::jsonb, NULL::jsonb, OLD.packet <> NEW.packet)) v(k, o, n, changed)
        WHERE v.changed;
    END IF;
  END IF;
  INSERT INTO installation_versions (installation_id, version, number, customer, phone, address,
    model, remote_code, packet, packet_public, operator, action)
  VALUES (NEW.id, NEW.version, NEW.number, NEW.customer, NEW.phone, NEW.address, NEW.model,
    NEW.remote_code, NEW.packet, NEW.packet_public, session_user, act)
  ON CONFLICT (installation_id, version) DO NOTHING;
  INSERT INTO audit (operator, computer, action, installation_id, number, version, details)
  VALUES (session_user, velmora_computer(), act, NEW.id, NEW.number, NEW.version, det);
  RETURN NEW;
END $$)SQL",
        "CREATE TRIGGER installations_in_use BEFORE UPDATE OR DELETE ON installations FOR EACH "
        "ROW EXECUTE FUNCTION velmora_installation_in_use()",
        "CREATE TRIGGER installations_changed AFTER INSERT OR UPDATE OR DELETE ON installations "
        "FOR EACH ROW EXECUTE FUNCTION velmora_installation_changed()",
        // Every check-out, release, takeover and trip out of the office in the audit trail,
        // whoever made it and however.
        R"SQL(CREATE FUNCTION velmora_checkout_changed() RETURNS trigger LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    PERFORM velmora_audit_write('blocco', NEW.installation_id,
      jsonb_build_object('computer', NEW.computer));
  ELSIF TG_OP = 'DELETE' THEN
    PERFORM velmora_audit_write('sblocco', OLD.installation_id,
      jsonb_build_object('operatore', OLD.operator, 'computer', OLD.computer));
  ELSIF NEW.operator <> OLD.operator OR NEW.computer <> OLD.computer THEN
    PERFORM velmora_audit_write('blocco', NEW.installation_id,
      jsonb_build_object('computer', NEW.computer, 'subentro_a', OLD.operator,
        'computer_precedente', OLD.computer));
  ELSIF NEW.off_site AND NOT OLD.off_site THEN
    PERFORM velmora_audit_write('fuori_sede', NEW.installation_id,
      jsonb_build_object('computer', NEW.computer, 'versione', NEW.off_site_version));
  END IF;
  RETURN NULL;
END $$)SQL",
        "CREATE TRIGGER checkouts_changed AFTER INSERT OR UPDATE OR DELETE ON checkouts FOR EACH "
        "ROW EXECUTE FUNCTION velmora_checkout_changed()",
        // Check-out: takes, renews or takes over an expired hold in one step.
        R"SQL(CREATE FUNCTION velmora_check_out(p_id bigint) RETURNS TABLE (taken boolean,
  operator text, computer text, since timestamptz, heartbeat timestamptz, off_site boolean,
  off_site_version bigint, expired boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
#variable_conflict use_column
DECLARE
  c checkouts%ROWTYPE;
  me text := session_user;
  here text := velmora_computer();
BEGIN
  IF NOT EXISTS (SELECT 1 FROM installations i WHERE i.id = p_id) THEN
    RAISE EXCEPTION 'Nessuna installazione con chiave %', p_id USING ERRCODE = 'P0002';
  END IF;
  INSERT INTO checkouts (installation_id, operator, computer) VALUES (p_id, me, here)
    ON CONFLICT (installation_id) DO NOTHING;
  IF NOT FOUND THEN
    SELECT * INTO c FROM checkouts k WHERE k.installation_id = p_id FOR UPDATE;
    IF c.operator = me AND c.computer = here THEN
      UPDATE checkouts k SET heartbeat = now() WHERE k.installation_id = p_id;
    ELSIF NOT c.off_site AND c.heartbeat < now() - velmora_expiry() THEN
      UPDATE checkouts k SET operator = me, computer = here, since = now(), heartbeat = now(),
        off_site = false, off_site_version = 0 WHERE k.installation_id = p_id;
    ELSE
      RETURN QUERY SELECT false, c.operator, c.computer, c.since, c.heartbeat, c.off_site,
        c.off_site_version, false;
      RETURN;
    END IF;
  END IF;
  RETURN QUERY SELECT true, k.operator, k.computer, k.since, k.heartbeat, k.off_site,
    k.off_site_version, false FROM checkouts k WHERE k.installation_id = p_id;
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_check_in(p_id bigint, p_off_site boolean DEFAULT false)
RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  c checkouts%ROWTYPE;
BEGIN
  DELETE FROM checkouts k WHERE k.installation_id = p_id AND k.operator = session_user::text
    AND k.off_site = p_off_site RETURNING * INTO c;
  RETURN FOUND;
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_release(p_id bigint) RETURNS boolean LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  c checkouts%ROWTYPE;
BEGIN
  DELETE FROM checkouts k WHERE k.installation_id = p_id RETURNING * INTO c;
  RETURN FOUND;
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_heartbeat() RETURNS integer LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  n integer;
BEGIN
  UPDATE checkouts k SET heartbeat = now()
    WHERE k.operator = session_user::text AND k.computer = velmora_computer();
  GET DIAGNOSTICS n = ROW_COUNT;
  RETURN n;
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_take_off_site(p_id bigint, p_version bigint)
RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  UPDATE checkouts k SET off_site = true, off_site_version = p_version, heartbeat = now()
    WHERE k.installation_id = p_id AND k.operator = session_user::text;
  RETURN FOUND;
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_report(p_action text, p_id bigint, p_details jsonb)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF p_action NOT IN ('ricezione', 'invio', 'confronto', 'lettura_eventi') THEN
    RAISE EXCEPTION 'Azione non ammessa nel registro: %', p_action USING ERRCODE = '22023';
  END IF;
  PERFORM velmora_audit_write(p_action, p_id, p_details);
END $$)SQL",
        // Operators: LOGIN roles, each a member of one profile's group. Every change of them is
        // in the audit trail of the catalogue it was made from (never the password's verifier).
        R"SQL(CREATE FUNCTION velmora_group(p_profile text) RETURNS text LANGUAGE sql IMMUTABLE
AS $$
  SELECT CASE lower(p_profile) WHEN 'amministratore' THEN 'velmora_amministratore'
    WHEN 'tecnico' THEN 'velmora_tecnico' WHEN 'consultazione' THEN 'velmora_consultazione' END
$$)SQL",
        R"SQL(CREATE FUNCTION velmora_is_operator(p_name text) RETURNS boolean LANGUAGE sql
STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid
    JOIN pg_roles r ON r.oid = m.member WHERE r.rolname = p_name
    AND g.rolname IN ('velmora_amministratore', 'velmora_tecnico', 'velmora_consultazione'))
$$)SQL",
        R"SQL(CREATE FUNCTION velmora_check_verifier(p_verifier text) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF p_verifier IS NULL OR p_verifier NOT LIKE 'SCRAM-SHA-256$%' THEN
    RAISE EXCEPTION 'La password deve arrivare come verificatore SCRAM-SHA-256'
      USING ERRCODE = '22023';
  END IF;
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_add_operator(p_name text, p_verifier text, p_profile text)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  g text := velmora_group(p_profile);
BEGIN
  IF g IS NULL THEN
    RAISE EXCEPTION 'Profilo sconosciuto: %', p_profile USING ERRCODE = '22023';
  END IF;
  IF p_name !~ '^[A-Za-z0-9_.@-]{1,63}$' OR lower(p_name) LIKE 'velmora\_%'
     OR lower(p_name) LIKE 'pg\_%' THEN
    RAISE EXCEPTION 'Nome di operatore non valido: %', p_name USING ERRCODE = '22023';
  END IF;
  PERFORM velmora_check_verifier(p_verifier);
  EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', p_name, p_verifier, g);
  PERFORM velmora_audit_write('operatore_aggiunto', 0,
    jsonb_build_object('operatore', p_name, 'profilo', lower(p_profile)));
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_remove_operator(p_name text) RETURNS void LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF NOT velmora_is_operator(p_name) THEN
    RAISE EXCEPTION 'Nessun operatore %', p_name USING ERRCODE = '42704';
  END IF;
  IF p_name = session_user::text THEN
    RAISE EXCEPTION 'Un operatore non può eliminare se stesso' USING ERRCODE = '55006';
  END IF;
  DELETE FROM checkouts k WHERE k.operator = p_name;
  EXECUTE format('DROP ROLE %I', p_name);
  PERFORM velmora_audit_write('operatore_eliminato', 0, jsonb_build_object('operatore', p_name));
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_set_password(p_name text, p_verifier text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF p_name <> session_user::text
     AND NOT pg_has_role(session_user, 'velmora_amministratore', 'MEMBER') THEN
    RAISE EXCEPTION 'permission denied: solo un amministratore cambia la password di un altro operatore'
      USING ERRCODE = '42501';
  END IF;
  IF NOT velmora_is_operator(p_name) THEN
    RAISE EXCEPTION 'Nessun operatore %', p_name USING ERRCODE = '42704';
  END IF;
  PERFORM velmora_check_verifier(p_verifier);
  EXECUTE format('ALTER ROLE %I PASSWORD %L', p_name, p_verifier);
  PERFORM velmora_audit_write('password_cambiata', 0, jsonb_build_object('operatore', p_name));
END $$)SQL",
        R"SQL(CREATE FUNCTION velmora_set_profile(p_name text, p_profile text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE
  g text := velmora_group(p_profile);
  old text;
BEGIN
  IF g IS NULL THEN
    RAISE EXCEPTION 'Profilo sconosciuto: %', p_profile USING ERRCODE = '22023';
  END IF;
  IF NOT velmora_is_operator(p_name) THEN
    RAISE EXCEPTION 'Nessun operatore %', p_name USING ERRCODE = '42704';
  END IF;
  FOR old IN SELECT gr.rolname FROM pg_auth_members m JOIN pg_roles gr ON gr.oid = m.roleid
    JOIN pg_roles r ON r.oid = m.member WHERE r.rolname = p_name
    AND gr.rolname IN ('velmora_amministratore', 'velmora_tecnico', 'velmora_consultazione')
    AND gr.rolname <> g LOOP
    EXECUTE format('REVOKE %I FROM %I', old, p_name);
  END LOOP;
  IF NOT pg_has_role(p_name, g, 'MEMBER') THEN
    EXECUTE format('GRANT %I TO %I', g, p_name);
  END IF;
  PERFORM velmora_audit_write('profilo_cambiato', 0,
    jsonb_build_object('operatore', p_name, 'profilo', lower(p_profile)));
END $$)SQL",
        // What each profile may do.
        "REVOKE ALL ON FUNCTION velmora_audit_write(text, bigint, jsonb), "
        "velmora_check_out(bigint), velmora_check_in(bigint, boolean), velmora_release(bigint), "
        "velmora_heartbeat(), velmora_take_off_site(bigint, bigint), "
        "velmora_report(text, bigint, jsonb), velmora_add_operator(text, text, text), "
        "velmora_remove_operator(text), velmora_set_password(text, text), "
        "velmora_set_profile(text, text) FROM PUBLIC",
        "GRANT EXECUTE ON FUNCTION velmora_add_operator(text, text, text), "
        "velmora_remove_operator(text), velmora_set_profile(text, text), velmora_release(bigint) "
        "TO velmora_amministratore",
        "GRANT EXECUTE ON FUNCTION velmora_set_password(text, text), "
        "velmora_report(text, bigint, jsonb), velmora_heartbeat() TO velmora_amministratore, "
        "velmora_tecnico, velmora_consultazione",
        "GRANT EXECUTE ON FUNCTION velmora_check_out(bigint), velmora_check_in(bigint, boolean), "
        "velmora_take_off_site(bigint, bigint) TO velmora_amministratore, velmora_tecnico",
        "GRANT USAGE ON SCHEMA @S@ TO velmora_amministratore, velmora_tecnico, "
        "velmora_consultazione",
        "GRANT SELECT ON velmora_schema, audit, checkouts, team_settings TO "
        "velmora_amministratore, velmora_tecnico, velmora_consultazione",
        "GRANT SELECT, INSERT, UPDATE, DELETE ON installations TO velmora_amministratore",
        "GRANT SELECT, INSERT, UPDATE ON installations TO velmora_tecnico",
        "GRANT SELECT (id, number, customer, phone, address, model, packet_public, version, "
        "changed_at, changed_by) ON installations TO velmora_consultazione",
        "GRANT USAGE ON SEQUENCE installations_id_seq TO velmora_amministratore, velmora_tecnico",
        "GRANT SELECT ON installation_versions TO velmora_amministratore, velmora_tecnico",
        "GRANT SELECT (installation_id, version, number, customer, phone, address, model, "
        "packet_public, changed_at, operator, action) ON installation_versions TO "
        "velmora_consultazione",
        "GRANT INSERT, UPDATE, DELETE ON checkouts TO velmora_amministratore, velmora_tecnico",
        "GRANT UPDATE ON team_settings TO velmora_amministratore",
    };
    QStringList out;
    // The statements are decoded as UTF-8 because several of their messages hold accented letters.
    for (const char* statement : kVersion2) out.append(QString::fromUtf8(statement));
    return out;
  }
  // A version with no case has no steps: migrate() records it with nothing run.
  default:
    return {};
  }
}

// The column order is the index order summaryFrom() reads, id at 0 through version at 9;
// summaryColumns() may replace remote_code but keeps every position.
const char kSummaryColumns[] = "id, number, customer, phone, address, model, remote_code, "
                               "changed_at, changed_by, version";

// Fills a summary from the first ten columns of a row selected with kSummaryColumns; changed_at
// goes back through fromStamp() because it is stored as text.
InstallationSummary summaryFrom(const QSqlQuery& q) {
  InstallationSummary s;
  s.key = q.value(0).toLongLong();
  s.number = q.value(1).toInt();
  s.customer = q.value(2).toString();
  s.phone = q.value(3).toString();
  s.address = q.value(4).toString();
  s.model = q.value(5).toString();
  s.remoteCode = q.value(6).toString();
  s.changedAt = fromStamp(q.value(7).toString());
  s.changedBy = q.value(8).toString();
  s.version = q.value(9).toLongLong();
  return s;
}

// Binds the summary columns shared by the UPDATE in writePacket() and the INSERT in add(); the
// key, packet, stamp and version are bound by the callers.
void bindSummary(QSqlQuery& q, const InstallationSummary& s) {
  // A blank field is an empty text in the summary (a null QString would bind as NULL).
  const auto text = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
  q.bindValue(QStringLiteral(":number"), s.number);
  q.bindValue(QStringLiteral(":customer"), text(s.customer));
  q.bindValue(QStringLiteral(":phone"), text(s.phone));
  q.bindValue(QStringLiteral(":address"), text(s.address));
  q.bindValue(QStringLiteral(":model"), text(s.model));
  q.bindValue(QStringLiteral(":remote_code"), text(s.remoteCode));
}

// Process-wide counter behind each store's Qt connection name; atomic so stores made on different
// threads still get different names.
std::atomic<int> connectionCount{0};

// The copy Consultazione reads, from the rows a save has read its packet into (they are not
// used after this).
QByteArray publicPacket(engine::Row& installation) {
  // removeCodes() changes the row in place, so this must be the row's last use; the caller's
  // summary was taken from it before.
  removeCodes(installation);
  return packInstallation(installationToBytes(installation));
}

} // namespace

// The stored form of a packet: qCompress with its four-byte size header, which
// unpackInstallation() checks before trusting it.
QByteArray packInstallation(const QByteArray& packet) {
  return qCompress(packet);
}

// Returns an empty array for anything not trusted or not decompressible; callers treat empty as a
// damaged packet.
QByteArray unpackInstallation(const QByteArray& packed) {
  // qCompress puts the size it was given in front, big-endian: a row that claims more than any
  // installation takes is not trusted with the memory.
  if (packed.size() < 4) return QByteArray();
  // The header read big-endian, e.g. bytes 00 01 00 00 claim 65536 bytes.
  const quint32 claimed = (quint32(uchar(packed[0])) << 24) | (quint32(uchar(packed[1])) << 16) |
                          (quint32(uchar(packed[2])) << 8) | quint32(uchar(packed[3]));
  // A claimed size of 0 or above 256 MiB (256 << 20 bytes) is refused without calling qUncompress.
  if (claimed == 0 || claimed > kMaxPacketBytes) return QByteArray();
  return qUncompress(packed);
}

// The shared catalogue of a PostgreSQL store, on the store's connection.
class PgTeamCatalogue : public TeamCatalogue {
public:
  // Holds a reference, not a copy: the store owns this object through team_, and every method
  // reads and changes the store's connection, operator, profile and failure.
  explicit PgTeamCatalogue(SqlCatalogueStore& store) : s_(store) {}

  // The operator and profile are those readProfile() found at the last open(); the computer is the
  // host name until setComputer() changes it.
  QString operatorName() const override { return s_.operator_; }
  OperatorProfile profile() const override { return s_.profile_; }
  QString computer() const override { return s_.computer_; }
  // The server takes the computer from the session setting velmora.computer, which check-outs and
  // audit lines read; sessionSetup() runs again so the new name counts at once, and a closed or
  // broken connection gets it when reachable() reopens it.
  void setComputer(const QString& name) override {
    s_.computer_ = name;
    if (s_.db_.isOpen() && !s_.broken_) s_.sessionSetup();
  }
  // The differ feeds writePacket(); with none set, a save leaves the audit differences to the
  // installations trigger, which compares only the summary columns.
  void setDiffer(InstallationDiffer differ) override { s_.differ_ = std::move(differ); }
  const StoreFailure& failure() const override { return s_.failure(); }

  // Lists every role that belongs to one of the three profile groups, sorted by name, with whether
  // it may log in; a role in several groups gives one row per group, merged below.
  std::optional<QList<OperatorInfo>> operators() override {
    QSqlQuery q = query();
    if (!exec(q, QStringLiteral(
                     "SELECT r.rolname, g.rolname, r.rolcanlogin FROM pg_roles r JOIN "
                     "pg_auth_members m ON m.member = r.oid JOIN pg_roles g ON g.oid = m.roleid "
                     "WHERE g.rolname IN ('velmora_amministratore', 'velmora_tecnico', "
                     "'velmora_consultazione') ORDER BY r.rolname")))
      return std::nullopt;
    QList<OperatorInfo> out;
    while (q.next()) {
      const QString name = q.value(0).toString();
      // Every group name starts with the eight characters "velmora_", so velmora_tecnico becomes
      // tecnico before profileFromName(); a group it does not take is skipped.
      const auto profile = profileFromName(q.value(1).toString().mid(8));
      if (!profile) continue;
      // One in several groups (made by hand) counts with the widest profile.
      if (!out.isEmpty() && out.last().name == name) {
        // Rows of one name are adjacent because of ORDER BY r.rolname; the smaller OperatorProfile
        // enumerator value is kept.
        if (int(*profile) < int(out.last().profile)) out.last().profile = *profile;
        continue;
      }
      out.append({name, *profile, q.value(2).toBool()});
    }
    // exec() does not record success as run() does, so it is recorded here.
    s_.succeed();
    return out;
  }

  // The password never travels as text: scramVerifier() turns it into the verifier the server
  // function requires, which refuses anything not starting with SCRAM-SHA-256$, and the server
  // also checks the name's characters and prefix.
  bool addOperator(const QString& name, const QString& password, OperatorProfile profile) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_add_operator(:n, :v, :p)"));
    q.bindValue(QStringLiteral(":n"), name);
    q.bindValue(QStringLiteral(":v"), scramVerifier(password));
    q.bindValue(QStringLiteral(":p"), profileName(profile));
    return run(q);
  }
  // The server refuses an unknown name (42704) and the operator's own (55006), and deletes the
  // operator's check-outs before dropping the role; serverRefused() reports both refusals with the
  // server's text.
  bool removeOperator(const QString& name) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_remove_operator(:n)"));
    q.bindValue(QStringLiteral(":n"), name);
    return run(q);
  }
  // Anyone may change their own password; for another name the server requires membership of
  // velmora_amministratore and raises 42501 otherwise, reported with this operator's name and
  // profile.
  bool setOperatorPassword(const QString& name, const QString& password) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_set_password(:n, :v)"));
    q.bindValue(QStringLiteral(":n"), name);
    q.bindValue(QStringLiteral(":v"), scramVerifier(password));
    return run(q);
  }
  // The server revokes every other profile group and grants the new one if it is not held, so the
  // operator ends in exactly one of the three groups.
  bool setOperatorProfile(const QString& name, OperatorProfile profile) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_set_profile(:n, :p)"));
    q.bindValue(QStringLiteral(":n"), name);
    q.bindValue(QStringLiteral(":p"), profileName(profile));
    return run(q);
  }

  // One call to velmora_check_out takes a free installation, renews this operator's hold from this
  // computer, or takes over a hold that is not off site and whose heartbeat is older than the
  // expiry; column 0 says whether it was taken, the rest describe the hold as it now stands.
  bool checkOut(qint64 key, CheckOut* holder) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT taken, operator, computer, since, heartbeat, off_site, "
                             "off_site_version, expired FROM velmora_check_out(:id)"));
    q.bindValue(QStringLiteral(":id"), key);
    // An unknown key raises P0002 on the server, which run() reports as NotFound.
    if (!run(q, key) || !q.next()) return false;
    // holder is filled even when the hold is refused, so the caller can show who has it.
    CheckOut c = checkOutFrom(q, 1, key);
    if (holder) *holder = c;
    if (q.value(0).toBool()) {
      s_.succeed();
      return true;
    }
    // Refused because someone else holds it: the failure carries their name and since when, as
    // serverRefused() does for VL001.
    s_.fail(StoreFailure::Kind::InUse, inUseText(c));
    s_.failure_.who = c.operatorName;
    s_.failure_.when = c.since;
    return false;
  }
  // The server deletes the hold only if it is this operator's and not off site; an off-site hold
  // is checked in by bringBack().
  bool checkIn(qint64 key) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_check_in(:id)"));
    q.bindValue(QStringLiteral(":id"), key);
    return run(q, key);
  }
  // Deletes the hold whoever owns it; only velmora_amministratore may execute velmora_release, so
  // others get 42501 through serverRefused().
  bool releaseCheckOut(qint64 key) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_release(:id)"));
    q.bindValue(QStringLiteral(":id"), key);
    return run(q, key);
  }
  // Refreshes every hold of this operator on this computer in one statement; the interval between
  // calls must stay under checkOutExpirySeconds() for those holds to stay live.
  bool heartbeat() override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_heartbeat()"));
    return run(q);
  }
  // Returns nothing both when the query failed and when nobody holds the key; succeed() clears the
  // failure in the second case, so callers tell the two apart by failure().kind, as bringBack()
  // does.
  std::optional<CheckOut> holder(qint64 key) override {
    const auto all = checkOuts(key);
    if (!all) return std::nullopt;
    s_.succeed();
    if (all->isEmpty()) return std::nullopt;
    return all->first();
  }
  // Key 0 lists every hold, oldest first.
  std::optional<QList<CheckOut>> checkOuts() override { return checkOuts(0); }
  // Falls back to 120 seconds, the same default velmora_expiry() uses on the server when the
  // setting is absent.
  int checkOutExpirySeconds() override {
    QSqlQuery q = query();
    if (!exec(q, QStringLiteral("SELECT extract(epoch FROM velmora_expiry())::int")) || !q.next())
      return 120;
    s_.succeed();
    return q.value(0).toInt();
  }
  // Stored as text in team_settings; values below 1 become 1, so 0 or -5 store "1". Only
  // velmora_amministratore is granted UPDATE on that table.
  bool setCheckOutExpirySeconds(int seconds) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("UPDATE team_settings SET value = :v WHERE key = "
                             "'checkout_expiry_seconds'"));
    q.bindValue(QStringLiteral(":v"), QString::number(std::max(1, seconds)));
    return run(q);
  }

  // Every version the installations trigger recorded, newest first; an unknown key gives an empty
  // list, not a failure.
  std::optional<QList<VersionInfo>> history(qint64 key) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT version, changed_at, operator, action, number, customer FROM "
                             "installation_versions WHERE installation_id = :id ORDER BY "
                             "version DESC"));
    q.bindValue(QStringLiteral(":id"), key);
    if (!run(q, key)) return std::nullopt;
    QList<VersionInfo> out;
    while (q.next()) {
      VersionInfo v;
      v.key = key;
      v.version = q.value(0).toLongLong();
      v.changedAt = q.value(1).toDateTime().toUTC();
      v.operatorName = q.value(2).toString();
      v.action = q.value(3).toString();
      v.number = q.value(4).toInt();
      v.customer = q.value(5).toString();
      out.append(v);
    }
    return out;
  }
  // When canEdit() is false the column read is packet_public, the copy without codes;
  // velmora_consultazione is granted only that column of installation_versions.
  std::optional<QByteArray> versionPacket(qint64 key, qint64 version) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT %1 FROM installation_versions WHERE installation_id = :id "
                             "AND version = :v")
                  .arg(canEdit() ? QStringLiteral("packet") : QStringLiteral("packet_public")));
    q.bindValue(QStringLiteral(":id"), key);
    q.bindValue(QStringLiteral(":v"), version);
    if (!run(q, key)) return std::nullopt;
    // No row: the key or that version does not exist, and both are NotFound.
    if (!q.next()) {
      s_.fail(StoreFailure::Kind::NotFound,
              QCoreApplication::translate("CatalogueStore",
                                          "L'installazione con chiave %1 non ha una versione %2")
                  .arg(key)
                  .arg(version));
      return std::nullopt;
    }
    // Empty means the stored bytes failed unpackInstallation(): not compressed data, or a claimed
    // size out of range.
    QByteArray packet = unpackInstallation(q.value(0).toByteArray());
    if (packet.isEmpty()) {
      s_.fail(StoreFailure::Kind::Damaged,
              QCoreApplication::translate("CatalogueStore",
                                          "La versione %1 dell'installazione non è leggibile")
                  .arg(version));
      return std::nullopt;
    }
    return packet;
  }
  // Saves an old version's packet as a new version on top of the current one, with audit action
  // ripristino; loadedVersion must be the current version, so a save by someone else since then
  // ends as a conflict and writes nothing.
  bool restoreVersion(qint64 key, qint64 version, qint64 loadedVersion,
                      qint64* newVersion) override {
    const auto packet = versionPacket(key, version);
    if (!packet) return false;
    return s_.writePacket(key, *packet, loadedVersion, newVersion, QStringLiteral("ripristino"));
  }

  // Adds an audit line for an action done outside the database; the server accepts only
  // 'ricezione', 'invio', 'confronto' and 'lettura_eventi' and raises 22023 for anything else. Key
  // 0 becomes a NULL installation in the line.
  bool report(const QString& action, qint64 key, const QJsonObject& details) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_report(:a, :id, CAST(:d AS jsonb))"));
    q.bindValue(QStringLiteral(":a"), action);
    q.bindValue(QStringLiteral(":id"), key);
    q.bindValue(QStringLiteral(":d"),
                QString::fromUtf8(QJsonDocument(details).toJson(QJsonDocument::Compact)));
    return run(q, key);
  }
  // Key 0 reads the whole trail, otherwise one installation's lines; newest first, at most limit
  // lines with limit at least 1. details is parsed back from its text form.
  std::optional<QList<AuditEntry>> audit(qint64 key, int limit) override {
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT id, at, operator, computer, action, installation_id, number, "
                             "version, details::text FROM audit %1 ORDER BY id DESC LIMIT :l")
                  .arg(key ? QStringLiteral("WHERE installation_id = :id") : QString()));
    if (key) q.bindValue(QStringLiteral(":id"), key);
    q.bindValue(QStringLiteral(":l"), std::max(1, limit));
    if (!run(q, key)) return std::nullopt;
    QList<AuditEntry> out;
    while (q.next()) {
      AuditEntry e;
      e.id = q.value(0).toLongLong();
      e.at = q.value(1).toDateTime().toUTC();
      e.operatorName = q.value(2).toString();
      e.computer = q.value(3).toString();
      e.action = q.value(4).toString();
      e.key = q.value(5).toLongLong();
      e.number = q.value(6).toInt();
      e.version = q.value(7).toLongLong();
      e.details = QJsonDocument::fromJson(q.value(8).toString().toUtf8()).object();
      out.append(e);
    }
    return out;
  }

  // Takes or renews the hold first, so the off-site flag is only ever set on a hold of this
  // operator; version is the one taken out, which bringBack() later requires the office copy still
  // to be.
  bool takeOffSite(qint64 key, qint64 version) override {
    if (!checkOut(key, nullptr)) return false;
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_take_off_site(:id, :v)"));
    q.bindValue(QStringLiteral(":id"), key);
    q.bindValue(QStringLiteral(":v"), version);
    if (!run(q, key) || !q.next()) return false;
    // The server updates only a hold of this operator; false means it found none for this key.
    if (q.value(0).toBool()) return true;
    return notHeld(key);
  }
  // Writes the copy that was away from the office back, only if the office copy is still the
  // version taken out, then deletes the off-site hold.
  bool bringBack(qint64 key, const QByteArray& packet, qint64* newVersion) override {
    const std::optional<CheckOut> held = holder(key);
    // Stop only on a real failure; no holder without a failure goes on to the audit trail.
    if (!held && s_.failure().kind != StoreFailure::Kind::None) return false;
    qint64 takenOut = -1;
    // The hold is believed only if it is still this operator's and still off site.
    if (held && held->operatorName == s_.operator_ && held->offSite) {
      takenOut = held->offSiteVersion;
    } else {
      // The hold was released meanwhile: the version taken out is in the audit trail.
      QSqlQuery q = query();
      q.prepare(QStringLiteral("SELECT (details->>'versione')::bigint FROM audit WHERE "
                               "installation_id = :id AND action = 'fuori_sede' AND operator = "
                               "session_user ORDER BY id DESC LIMIT 1"));
      q.bindValue(QStringLiteral(":id"), key);
      if (!run(q, key)) return false;
      if (q.next()) takenOut = q.value(0).toLongLong();
    }
    // No off-site hold and no fuori_sede line by this operator: nothing was taken out.
    if (takenOut < 0) return notHeld(key);
    // The office copy must still be the version taken out; otherwise nothing is written and
    // the failure names who saved it.
    if (!s_.writePacket(key, packet, takenOut, newVersion, QStringLiteral("rientro"))) return false;
    // The hold is deleted only after the save succeeded; check-in with p_off_site true matches
    // only an off-site hold of this operator.
    QSqlQuery q = query();
    q.prepare(QStringLiteral("SELECT velmora_check_in(:id, true)"));
    q.bindValue(QStringLiteral(":id"), key);
    return run(q, key);
  }

private:
  // Every statement runs on the store's single connection, so it joins whatever transaction or
  // batch the store has open.
  QSqlQuery query() { return QSqlQuery(s_.db_); }
  // For statements without parameters; the first two words of the text label the statement in a
  // failure. It does not call succeed(), so callers do.
  bool exec(QSqlQuery& q, const QString& sql) {
    if (!s_.reachable()) return false;
    if (q.exec(sql)) return true;
    return s_.sqlFailed(q.lastError(), sql.section(u' ', 0, 1), false);
  }
  // Runs a prepared statement; a refusal by the server names the operator, the profile or the
  // holder of the installation.
  bool run(QSqlQuery& q, qint64 key = 0) {
    // Reopens a broken connection first; false, with the failure recorded, when the store is not
    // open or cannot be reached.
    if (!s_.reachable()) return false;
    if (q.exec()) {
      s_.succeed();
      return true;
    }
    const QSqlError e = q.lastError();
    // Insufficient privilege, a hold by someone else (VL001) and the other states serverRefused()
    // knows come first, with key used to name the holder.
    if (s_.serverRefused(e, key, false)) return false;
    // Anything else the server refused (not a lost connection) is said as the server says it.
    const QString state = e.nativeErrorCode();
    // SQLSTATE classes 08 (connection exception) and 57 (operator intervention) mean the
    // connection was lost and go to sqlFailed(), which marks it broken; other server errors keep
    // the connection and show the first line of the server's message, with P0002 as NotFound.
    if (!state.isEmpty() && !state.startsWith(QLatin1String("08")) &&
        !state.startsWith(QLatin1String("57")))
      return s_.fail(state == QLatin1String("P0002") ? StoreFailure::Kind::NotFound
                                                     : StoreFailure::Kind::Refused,
                     e.databaseText().trimmed().section(u'\n', 0, 0));
    return s_.sqlFailed(e, q.lastQuery().section(u' ', 0, 1), false);
  }
  // Used when there is no off-site hold of this operator to act on; always returns false through
  // fail().
  bool notHeld(qint64 key) {
    return s_.fail(StoreFailure::Kind::Refused,
                   QCoreApplication::translate(
                       "CatalogueStore",
                       "L'installazione con chiave %1 non è in uso fuori sede dall'operatore %2")
                       .arg(key)
                       .arg(s_.operator_));
  }
  // Reads seven consecutive columns from first: operator, computer, since, heartbeat, off_site,
  // off_site_version, expired. checkOut() passes 1 (after taken), checkOuts() passes 2 (after id
  // and number).
  CheckOut checkOutFrom(const QSqlQuery& q, int first, qint64 key) {
    CheckOut c;
    c.key = key;
    c.operatorName = q.value(first).toString();
    c.computer = q.value(first + 1).toString();
    c.since = q.value(first + 2).toDateTime().toUTC();
    c.heartbeat = q.value(first + 3).toDateTime().toUTC();
    c.offSite = q.value(first + 4).toBool();
    c.offSiteVersion = q.value(first + 5).toLongLong();
    c.expired = q.value(first + 6).toBool();
    return c;
  }
  std::optional<QList<CheckOut>> checkOuts(qint64 key) {
    QSqlQuery q = query();
    // expired is computed on the server by the rule velmora_check_out uses for a takeover: not off
    // site and a heartbeat older than the expiry; the LEFT JOIN gives number 0 to a hold with no
    // installation row.
    q.prepare(QStringLiteral("SELECT c.installation_id, coalesce(i.number, 0), c.operator, "
                             "c.computer, c.since, c.heartbeat, c.off_site, c.off_site_version, "
                             "NOT c.off_site AND c.heartbeat < now() - velmora_expiry() FROM "
                             "checkouts c LEFT JOIN installations i ON i.id = c.installation_id "
                             "%1 ORDER BY c.since")
                  .arg(key ? QStringLiteral("WHERE c.installation_id = :id") : QString()));
    if (key) q.bindValue(QStringLiteral(":id"), key);
    if (!run(q, key)) return std::nullopt;
    QList<CheckOut> out;
    while (q.next()) {
      CheckOut c = checkOutFrom(q, 2, q.value(0).toLongLong());
      c.number = q.value(1).toInt();
      out.append(c);
    }
    return out;
  }

  // The store outlives this object, which it owns through team_.
  SqlCatalogueStore& s_;
};

// Each store gets its own Qt connection name, velmora-store-1, velmora-store-2 and so on, because
// Qt keeps connections by name and two stores must not share one.
SqlCatalogueStore::SqlCatalogueStore(StoreAddress address)
    : address_(std::move(address)),
      connection_(QStringLiteral("velmora-store-%1").arg(++connectionCount)),
      computer_(QSysInfo::machineHostName()) {}

// Order matters: unlock() needs the connection still open to release the server lock, the team
// object refers to this store, and removeDatabase() comes after db_ is emptied so no QSqlDatabase
// still uses the name.
SqlCatalogueStore::~SqlCatalogueStore() {
  unlock();
  team_.reset();
  if (db_.isValid()) db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

// Makes a new Qt connection for the address; open() calls it first, and a second call drops the
// old connection, with its locks, before making the new one.
bool SqlCatalogueStore::connect() {
  const QString driver = postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
  // The Qt driver plugin must be present before any connection is made; its absence is reported as
  // Refused with the driver's name.
  if (!QSqlDatabase::isDriverAvailable(driver))
    return fail(StoreFailure::Kind::Refused,
                QCoreApplication::translate(
                    "CatalogueStore",
                    "Il driver %1 di Qt SQL non è installato: l'archivio %2 non può essere aperto")
                    .arg(driver, address()));
  if (db_.isValid()) {
    // Opened again (after a conflict, to see the store as it is now): a connection afresh.
    unlock();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
  }
  // addDatabase() under the store's own name; it only sets up the connection, db_.open() below
  // makes it.
  db_ = QSqlDatabase::addDatabase(driver, connection_);
  if (postgres()) {
    db_.setHostName(address_.host);
    db_.setPort(address_.port);
    db_.setDatabaseName(address_.database);
    db_.setUserName(address_.user);
    // An empty password is left unset rather than sent as an empty one.
    if (!address_.password.isEmpty()) db_.setPassword(address_.password);
    // libpq gives up connecting after 5 seconds.
    db_.setConnectOptions(QStringLiteral("connect_timeout=5"));
  } else {
    db_.setDatabaseName(address_.path);
    // SQLite waits up to busyMs_ milliseconds for a database another connection has locked before
    // failing.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs_));
  }
  if (!db_.open()) {
    // The server is there but does not take this name and password: the person types them
    // again, nothing is wrong with the network.
    const QString why = db_.lastError().text();
    // Told apart by the libpq message text; both cases set logIn so the caller can ask for the
    // name and password again.
    if (postgres() && (why.contains(QLatin1String("password authentication failed")) ||
                       why.contains(QLatin1String("no password supplied")))) {
      fail(StoreFailure::Kind::Refused,
           QCoreApplication::translate(
               "CatalogueStore",
               "L'archivio %1 non accetta l'operatore %2: nome o password non validi")
               .arg(address(), address_.user));
      failure_.logIn = true;
      return false;
    }
    return fail(
        StoreFailure::Kind::Unreachable,
        QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è raggiungibile: %2")
            .arg(address(), why));
  }
  // Settings belong to the connection, so every new one gets them; broken_ is cleared only once
  // the connection is usable.
  sessionSetup();
  broken_ = false;
  return true;
}

void SqlCatalogueStore::sessionSetup() {
  QSqlQuery q(db_);
  if (postgres()) {
    // Who holds a lock is read from the server's list of sessions; the computer goes with
    // every check-out and audit line.
    q.prepare(QStringLiteral("SELECT set_config('application_name', :name, false), "
                             "set_config('velmora.computer', :computer, false)"));
    // application_name is what tryLockOnce() shows as the lock holder; PostgreSQL keeps at most 63
    // characters of it, so it is cut there. Example: identity() followed by " pid 4312".
    q.bindValue(QStringLiteral(":name"), QStringLiteral("%1 pid %2")
                                             .arg(identity())
                                             .arg(QCoreApplication::applicationPid())
                                             .left(63));
    q.bindValue(QStringLiteral(":computer"), computer_);
    q.exec();
    // Keeps notices below warning level out of the session's messages.
    q.exec(QStringLiteral("SET client_min_messages = warning"));
  } else {
    // WAL lets readers go on while one connection writes; synchronous NORMAL is the usual pairing
    // with WAL.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  }
}

// The gate before every operation: refuses when open() has not succeeded, otherwise reopens a
// connection that is closed or marked broken and runs sessionSetup() again. writing decides how a
// failed reopen is reported.
bool SqlCatalogueStore::reachable(bool writing) {
  if (!open_)
    return fail(
        StoreFailure::Kind::Refused,
        QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è aperto").arg(address()));
  if (!broken_ && db_.isOpen()) return true;
  db_.close();
  // A failed reopen during a save is reported through failUnsaved(); for reads the check below
  // reports Unreachable.
  if (!db_.open() && writing) return failUnsaved(db_.lastError().text().trimmed());
  if (!db_.isOpen())
    return fail(
        StoreFailure::Kind::Unreachable,
        QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è raggiungibile: %2")
            .arg(address(), db_.lastError().text()));
  sessionSetup();
  broken_ = false;
  return true;
}

// Every SQL failure that is not a known server refusal ends here; what is a short label, usually
// the statement's first words.
bool SqlCatalogueStore::sqlFailed(const QSqlError& error, const QString& what, bool writing) {
  if (serverRefused(error, 0, writing)) return false;
  // Whatever went wrong, the connection is opened afresh before the next operation: a server
  // that went away and came back is then reached again.
  broken_ = true;
  // Example: driver text "server closed the connection" with what "UPDATE" gives "server closed
  // the connection (UPDATE)".
  const QString why = QStringLiteral("%1 (%2)").arg(error.text().trimmed(), what);
  if (writing) return failUnsaved(why);
  return fail(StoreFailure::Kind::Unreachable,
              QCoreApplication::translate("CatalogueStore", "L'archivio %1 non è raggiungibile: %2")
                  .arg(address(), why));
}

// Turns the SQLSTATEs the catalogue raises on purpose into failures that keep the connection;
// returns false for anything else, and always on SQLite.
bool SqlCatalogueStore::serverRefused(const QSqlError& error, qint64 key, bool writing) {
  if (!postgres()) return false;
  const QString state = error.nativeErrorCode();
  // Only the first line of the server's message; any detail or hint lines after it are dropped.
  const QString message = error.databaseText().trimmed().section(u'\n', 0, 0);
  const QString unsaved =
      writing ? QCoreApplication::translate(
                    "CatalogueStore", " Le modifiche non sono state salvate e restano aperte.")
              : QString();
  // 42501 is insufficient privilege: the operator's profile lacks the grant.
  if (state == QLatin1String("42501")) {
    fail(StoreFailure::Kind::Refused,
         QCoreApplication::translate(
             "CatalogueStore", "Operazione non consentita all'operatore %1 (profilo %2): %3.%4")
             .arg(operator_, shownProfileName(profile_), message, unsaved));
    return true;
  }
  if (state == QLatin1String("VL001")) {
    // The installation is held by another operator: who and since when from the check-outs.
    CheckOut holder;
    holder.operatorName = QStringLiteral("?");
    // Key 0, for calls not about one installation, leaves the holder unknown.
    if (key != 0) {
      QSqlQuery q(db_);
      q.prepare(QStringLiteral("SELECT operator, computer, since FROM checkouts WHERE "
                               "installation_id = :id"));
      q.bindValue(QStringLiteral(":id"), key);
      if (q.exec() && q.next()) {
        holder.operatorName = q.value(0).toString();
        holder.computer = q.value(1).toString();
        holder.since = q.value(2).toDateTime().toUTC();
      }
    }
    // Without a valid since, the server's own message from the in-use trigger is shown instead.
    fail(StoreFailure::Kind::InUse, holder.since.isValid()
                                        ? inUseText(holder) + QLatin1Char('.') + unsaved
                                        : message + QLatin1Char('.') + unsaved);
    failure_.who = holder.operatorName;
    failure_.when = holder.since;
    return true;
  }
  // VL states are the catalogue's own; 22023 invalid parameter, 42704 undefined object, 42710
  // duplicate object, 55006 object in use. All show the server's message as it is.
  if (state.startsWith(QLatin1String("VL")) || state == QLatin1String("22023") ||
      state == QLatin1String("42704") || state == QLatin1String("42710") ||
      state == QLatin1String("55006")) {
    fail(StoreFailure::Kind::Refused, message + unsaved);
    return true;
  }
  return false;
}

// Connects, migrates and, on PostgreSQL, reads the profile; open_ stays false until all succeed,
// so after a failed open reachable() refuses every other operation.
bool SqlCatalogueStore::open(bool create) {
  open_ = false;
  // create matters only for SQLite, where opening a missing file would make it; a server database
  // must already exist.
  if (address_.kind == Kind::Sqlite && !create && !QFileInfo::exists(address_.path))
    return fail(StoreFailure::Kind::NotFound,
                QCoreApplication::translate("CatalogueStore", "L'archivio %1 non esiste")
                    .arg(address_.path));
  if (!connect()) return false;
  if (!migrate()) return false;
  if (postgres()) {
    // SQLite has no profiles; list() and read() ignore profile_ there.
    if (!readProfile()) return false;
    // One object for the store's life: whoever holds it keeps it across a new open().
    if (!team_) team_ = std::make_unique<PgTeamCatalogue>(*this);
  }
  open_ = true;
  succeed();
  return true;
}

// Reads the session's role and its profile in one query; it needs the installations table, so it
// runs after migrate().
bool SqlCatalogueStore::readProfile() {
  QSqlQuery q(db_);
  if (!q.exec(QStringLiteral(
          "SELECT session_user, r.rolsuper OR pg_get_userbyid(c.relowner) = session_user, "
          "pg_has_role(session_user, 'velmora_amministratore', 'MEMBER'), "
          "pg_has_role(session_user, 'velmora_tecnico', 'MEMBER') "
          "FROM pg_roles r, pg_class c WHERE r.rolname = session_user AND "
          "c.oid = 'installations'::regclass")) ||
      !q.next())
    return sqlFailed(q.lastError(), QStringLiteral("pg_roles"), false);
  // session_user, not current_user: it is also the name the server functions and triggers record.
  operator_ = q.value(0).toString();
  // A superuser or the catalogue's owner counts as Amministratore.
  profile_ = q.value(1).toBool() || q.value(2).toBool() ? OperatorProfile::Amministratore
             : q.value(3).toBool()                      ? OperatorProfile::Tecnico
                                                        : OperatorProfile::Consultazione;
  return true;
}

// Runs inside migrate()'s transaction in place of the marker statement, computing each row's
// packet_public from its packet, since only the program can unpack it and remove the codes.
bool SqlCatalogueStore::fillPublicPackets() {
  QSqlQuery read(db_);
  read.setForwardOnly(true);
  if (!read.exec(QStringLiteral("SELECT id, packet FROM installations")))
    return sqlFailed(read.lastError(), QStringLiteral("packet_public"), false);
  // All rows are read before the first update, so no update runs while the forward-only read is
  // still going through its result.
  QList<std::pair<qint64, QByteArray>> rows;
  while (read.next())
    rows.append(
        {read.value(0).toLongLong(),
         packInstallation(packetWithoutCodes(unpackInstallation(read.value(1).toByteArray())))});
  QSqlQuery write(db_);
  write.prepare(QStringLiteral("UPDATE installations SET packet_public = :p WHERE id = :id"));
  for (const auto& [id, packed] : rows) {
    write.bindValue(QStringLiteral(":p"), packed);
    write.bindValue(QStringLiteral(":id"), id);
    if (!write.exec()) return sqlFailed(write.lastError(), QStringLiteral("packet_public"), false);
  }
  return true;
}

// Brings the schema to kSchemaVersion one version at a time inside one transaction: either every
// step with its velmora_schema row is committed, or nothing is.
bool SqlCatalogueStore::migrate() {
  QSqlQuery q(db_);
  // Only whoever may create roles brings a PostgreSQL catalogue to this schema: the groups of the
  // profiles are made then.
  const auto mayCreateRoles = [&]() {
    // SQLite has no roles; any user may migrate it.
    if (!postgres()) return true;
    QSqlQuery r(db_);
    return r.exec(QStringLiteral("SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = "
                                 "current_user")) &&
           r.next() && r.value(0).toBool();
  };
  // Names the database user that was refused, falling back to the address's user when even that
  // query fails.
  const auto refuseMigration = [&]() {
    QSqlQuery who(db_);
    const QString user = who.exec(QStringLiteral("SELECT current_user")) && who.next()
                             ? who.value(0).toString()
                             : address_.user;
    return fail(StoreFailure::Kind::Refused,
                QCoreApplication::translate(
                    "CatalogueStore",
                    "L'archivio %1 deve essere creato o aggiornato dall'amministratore del "
                    "database dell'ufficio (un utente che può creare ruoli); l'utente %2 non può "
                    "farlo")
                    .arg(address(), user));
  };
  // Stays true on SQLite, where the table is created with IF NOT EXISTS on every open.
  bool exists = true;
  if (postgres()) {
    if (!q.exec(QStringLiteral("SELECT to_regclass('velmora_schema') IS NOT NULL")) || !q.next())
      return sqlFailed(q.lastError(), QStringLiteral("velmora_schema"), false);
    exists = q.value(0).toBool();
    // No velmora_schema on the server means a new catalogue: a user who cannot create roles is
    // refused before anything is made.
    if (!exists && !mayCreateRoles()) return refuseMigration();
  }
  if (!exists || !postgres()) {
    if (!q.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS velmora_schema (version INTEGER NOT NULL)")))
      return sqlFailed(q.lastError(), QStringLiteral("velmora_schema"), false);
  }
  // The schema as it is: nothing to do (an operator may read it, not lock it).
  if (!q.exec(QStringLiteral("SELECT max(version) FROM velmora_schema")) || !q.next())
    return sqlFailed(q.lastError(), QStringLiteral("velmora_schema"), false);
  // A null maximum, from a table with no rows yet, never matches, so a new catalogue goes on to be
  // filled.
  if (!q.value(0).isNull() && q.value(0).toInt() == kSchemaVersion) return true;
  if (!db_.transaction()) return sqlFailed(db_.lastError(), QStringLiteral("BEGIN"), false);
  // Two programs opening a new database at once: the second waits and finds it made.
  if (postgres() && !q.exec(QStringLiteral("LOCK TABLE velmora_schema IN EXCLUSIVE MODE"))) {
    const QSqlError e = q.lastError();
    db_.rollback();
    // 42501 on the lock: the user may read the table but not lock it, so may not migrate.
    if (e.nativeErrorCode() == QLatin1String("42501")) return refuseMigration();
    return sqlFailed(e, QStringLiteral("LOCK"), false);
  }
  // Read again under the lock: another program may have migrated in between, and then have equals
  // kSchemaVersion and no step runs.
  if (!q.exec(QStringLiteral("SELECT max(version) FROM velmora_schema")) || !q.next()) {
    db_.rollback();
    return sqlFailed(q.lastError(), QStringLiteral("velmora_schema"), false);
  }
  // No rows gives 0, so every step from version 1 runs.
  const int have = q.value(0).isNull() ? 0 : q.value(0).toInt();
  // A schema newer than this build knows is refused, not used.
  if (have > kSchemaVersion) {
    db_.rollback();
    return fail(StoreFailure::Kind::Refused,
                QCoreApplication::translate(
                    "CatalogueStore",
                    "L'archivio %1 è stato scritto da una versione più recente del programma "
                    "(schema %2, questa versione legge fino allo schema %3)")
                    .arg(address())
                    .arg(have)
                    .arg(kSchemaVersion));
  }
  // Checked again: the table may exist while an older schema still needs steps only a role creator
  // may run.
  if (have < kSchemaVersion && !mayCreateRoles()) {
    db_.rollback();
    return refuseMigration();
  }
  QString schema;
  if (postgres()) {
    // The schema name, quoted as an identifier, replaces @S@ so the SECURITY DEFINER functions
    // search only the catalogue's schema and pg_temp.
    if (!q.exec(QStringLiteral("SELECT quote_ident(current_schema())")) || !q.next()) {
      const QSqlError e = q.lastError();
      db_.rollback();
      return sqlFailed(e, QStringLiteral("current_schema"), false);
    }
    schema = q.value(0).toString();
  }
  // Example: if kSchemaVersion is 2, a new server catalogue with have 0 runs migration(1) then
  // migration(2), inserting 1 and then 2 into velmora_schema.
  for (int to = have + 1; to <= kSchemaVersion; ++to) {
    for (QString statement : migration(to, postgres())) {
      // The marker is not SQL: the program fills packet_public itself, after the column is added
      // and before installation_versions copies it.
      if (statement == QLatin1String(kFillPublicPackets)) {
        if (!fillPublicPackets()) {
          // The failure fillPublicPackets() recorded is put back after the rollback, so it is what
          // the caller sees.
          const StoreFailure kept = failure_;
          db_.rollback();
          failure_ = kept;
          return false;
        }
        continue;
      }
      statement.replace(QLatin1String("@S@"), schema);
      if (!q.exec(statement)) {
        const QSqlError e = q.lastError();
        db_.rollback();
        // The failure names the statement by its first 60 characters with whitespace collapsed.
        return sqlFailed(e, statement.simplified().left(60), false);
      }
    }
    // Each version is recorded after its statements, still inside the one transaction.
    q.prepare(QStringLiteral("INSERT INTO velmora_schema (version) VALUES (:v)"));
    q.bindValue(QStringLiteral(":v"), to);
    if (!q.exec()) {
      const QSqlError e = q.lastError();
      db_.rollback();
      return sqlFailed(e, QStringLiteral("velmora_schema"), false);
    }
  }
  // Only the commit makes the steps and their versions visible to other sessions.
  if (!db_.commit()) return sqlFailed(db_.lastError(), QStringLiteral("COMMIT"), false);
  return true;
}

// Null on SQLite and until open() succeeds; the same object is kept across reopenings.
TeamCatalogue* SqlCatalogueStore::team() {
  return open_ ? team_.get() : nullptr;
}

namespace {

// The columns Consultazione reads: the codes are not granted to the profile.
QString summaryColumns(bool withCodes) {
  // velmora_consultazione has no SELECT on remote_code; the empty literal keeps remote_code at
  // column 6, so summaryFrom() and read()'s packet at column 10 keep their places.
  QString columns = QLatin1String(kSummaryColumns);
  if (!withCodes) columns.replace(QLatin1String("remote_code"), QLatin1String("'' AS remote_code"));
  return columns;
}

} // namespace

// On SQLite codes are always read, there being no profiles.
std::optional<QList<InstallationSummary>> SqlCatalogueStore::list(const QString& search) {
  if (!reachable()) return std::nullopt;
  const bool codes = !postgres() || profile_ != OperatorProfile::Consultazione;
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  QString sql = QStringLiteral("SELECT %1 FROM installations").arg(summaryColumns(codes));
  // The search is a case-insensitive substring match on customer, phone, address or model; a blank
  // search lists everything.
  const QString t = search.trimmed();
  if (!t.isEmpty())
    sql += QStringLiteral(" WHERE lower(customer) LIKE :t ESCAPE '!' OR lower(phone) LIKE :t "
                          "ESCAPE '!' OR lower(address) LIKE :t ESCAPE '!' OR lower(model) LIKE "
                          ":t ESCAPE '!'");
  sql += QStringLiteral(" ORDER BY number, id");
  q.prepare(sql);
  if (!t.isEmpty()) {
    QString pattern = t.toLower();
    // ! is doubled first, so the escapes added for % and _ are not doubled again: 50%_a! becomes
    // 50!%!_a!! and is bound as %50!%!_a!!%.
    pattern.replace(u'!', QLatin1String("!!"))
        .replace(u'%', QLatin1String("!%"))
        .replace(u'_', QLatin1String("!_"));
    q.bindValue(QStringLiteral(":t"), QStringLiteral("%") + pattern + QStringLiteral("%"));
  }
  // sqlFailed() records the failure; the comma operator then yields nullopt.
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), false), std::nullopt;
  QList<InstallationSummary> out;
  while (q.next()) out.append(summaryFrom(q));
  succeed();
  return out;
}

// Reads one installation with its unpacked packet; Consultazione gets the copy without codes from
// packet_public.
std::optional<StoredInstallation> SqlCatalogueStore::read(qint64 key) {
  if (!reachable()) return std::nullopt;
  const bool codes = !postgres() || profile_ != OperatorProfile::Consultazione;
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1, %2 FROM installations WHERE id = :id")
                .arg(summaryColumns(codes),
                     codes ? QStringLiteral("packet") : QStringLiteral("packet_public")));
  q.bindValue(QStringLiteral(":id"), key);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), false), std::nullopt;
  if (!q.next()) {
    fail(StoreFailure::Kind::NotFound,
         QCoreApplication::translate("CatalogueStore", "Nessuna installazione con chiave %1 in %2")
             .arg(key)
             .arg(address()));
    return std::nullopt;
  }
  StoredInstallation out;
  out.summary = summaryFrom(q);
  // Column 10 follows the ten summary columns.
  out.packet = unpackInstallation(q.value(10).toByteArray());
  if (out.packet.isEmpty()) {
    fail(StoreFailure::Kind::Damaged,
         QCoreApplication::translate(
             "CatalogueStore",
             "L'installazione %1 dell'archivio %2 non è leggibile: dati compressi non validi")
             .arg(out.summary.number)
             .arg(address()));
    return std::nullopt;
  }
  succeed();
  return out;
}

// Called after an UPDATE or DELETE that matched no row: a newer version was saved or the row is
// gone, and the failure says which, by whom and when.
bool SqlCatalogueStore::conflictOn(qint64 key, int number) {
  QSqlQuery q(db_);
  q.prepare(
      QStringLiteral("SELECT version, changed_by, changed_at FROM installations WHERE id = :id"));
  q.bindValue(QStringLiteral(":id"), key);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), true);
  // The row exists, so its version no longer matched: the failure names its current version and
  // who saved it.
  if (q.next())
    return failConflict(number, q.value(1).toString(), fromStamp(q.value(2).toString()),
                        q.value(0).toLongLong());
  // Deleted: the audit trail knows who deleted it and when.
  QString who = QStringLiteral("?");
  QDateTime when;
  if (postgres()) {
    q.prepare(QStringLiteral("SELECT operator, at FROM audit WHERE installation_id = :id AND "
                             "action = 'eliminazione' ORDER BY id DESC LIMIT 1"));
    q.bindValue(QStringLiteral(":id"), key);
    if (q.exec() && q.next()) {
      who = q.value(0).toString();
      when = q.value(1).toDateTime().toUTC();
    }
  }
  // Version -1 marks a deleted installation; who stays "?" on SQLite or when no eliminazione line
  // is found.
  return failConflict(number, who, when, -1);
}

namespace {

// The codes never go into the audit trail, which every profile reads: only that they changed.
QJsonArray withoutCodeValues(QJsonArray differences) {
  // Replaces the left and right values of the four code fields by ***, leaving a null side null so
  // an added or removed code still shows as such; e.g. {field: _Codice, left: null, right: x}
  // becomes right ***.
  static const QStringList kCodeFields = {
      QStringLiteral("_PswReset"), QStringLiteral("_PswInstallatore"),
      QStringLiteral("_PswTeleGestione"), QStringLiteral("_Codice")};
  for (qsizetype i = 0; i < differences.size(); ++i) {
    QJsonObject d = differences.at(i).toObject();
    if (!kCodeFields.contains(d.value(QStringLiteral("field")).toString())) continue;
    const QString hidden = QStringLiteral("***");
    if (!d.value(QStringLiteral("left")).isNull()) d[QStringLiteral("left")] = hidden;
    if (!d.value(QStringLiteral("right")).isNull()) d[QStringLiteral("right")] = hidden;
    differences[i] = d;
  }
  return differences;
}

} // namespace

// An empty action makes the trigger record salvataggio.
bool SqlCatalogueStore::write(qint64 key, const QByteArray& packet, qint64 loadedVersion,
                              qint64* newVersion) {
  return writePacket(key, packet, loadedVersion, newVersion, QString());
}

// Parses the packet first, so an unreadable one is refused before the database is touched; the
// summary columns are taken from the parsed row.
bool SqlCatalogueStore::writePacket(qint64 key, const QByteArray& packet, qint64 loadedVersion,
                                    qint64* newVersion, const QString& action) {
  QString why;
  const engine::RowPtr row = installationFromBytes(packet, &why);
  if (!row) return fail(StoreFailure::Kind::Refused, why);
  const InstallationSummary s = summaryOf(*row);
  if (!reachable(true)) return false;
  // In a batch the transaction belongs to beginBatch()/endBatch(); otherwise each save is its own
  // transaction.
  if (!inBatch_ && !db_.transaction())
    return sqlFailed(db_.lastError(), QStringLiteral("BEGIN"), true);
  // Inside a batch nothing is rolled back here: endBatch() decides for the whole batch.
  const auto rollback = [&](const QSqlError& e, const QString& what) {
    if (!inBatch_) db_.rollback();
    if (serverRefused(e, key, true)) return false;
    return sqlFailed(e, what, true);
  };
  QSqlQuery q(db_);
  if (postgres()) {
    // What the audit trail keeps of this save: the field-level differences and the action,
    // for this transaction only.
    QString changes;
    // differ_ compares the stored packet with the new one and gives the differences array the
    // trigger puts in the audit line; with no row, changes stays null and the UPDATE below finds
    // nothing.
    if (differ_) {
      q.prepare(QStringLiteral("SELECT packet FROM installations WHERE id = :id"));
      q.bindValue(QStringLiteral(":id"), key);
      if (!q.exec()) return rollback(q.lastError(), QStringLiteral("SELECT"));
      if (q.next()) {
        const QByteArray before = unpackInstallation(q.value(0).toByteArray());
        changes = QString::fromUtf8(QJsonDocument(withoutCodeValues(differ_(before, packet)))
                                        .toJson(QJsonDocument::Compact));
      }
    }
    // is_local true: the settings last until the transaction ends and are read by the
    // installations trigger.
    q.prepare(QStringLiteral("SELECT set_config('velmora.changes', :c, true), "
                             "set_config('velmora.action', :a, true)"));
    q.bindValue(QStringLiteral(":c"), changes.isNull() ? QStringLiteral("") : changes);
    q.bindValue(QStringLiteral(":a"), action.isNull() ? QStringLiteral("") : action);
    if (!q.exec()) return rollback(q.lastError(), QStringLiteral("set_config"));
  }
  // Updates only a row still at loadedVersion, raising it by one; on PostgreSQL the in-use trigger
  // may refuse with VL001 when another operator holds the installation.
  q.prepare(QStringLiteral(
                "UPDATE installations SET number = :number, customer = :customer, phone = :phone, "
                "address = :address, model = :model, remote_code = :remote_code, packet = :packet, "
                "%1version = version + 1, changed_at = :at, changed_by = :by "
                "WHERE id = :id AND version = :loaded")
                .arg(postgres() ? QStringLiteral("packet_public = :public, ") : QString()));
  bindSummary(q, s);
  q.bindValue(QStringLiteral(":packet"), packInstallation(packet));
  // The last use of row: publicPacket() removes its codes in place, after summaryOf() and the
  // packet bytes have been taken.
  if (postgres()) q.bindValue(QStringLiteral(":public"), publicPacket(*row));
  // changed_at is written in stamp() form, so fromStamp() reads it back.
  q.bindValue(QStringLiteral(":at"), stamp(QDateTime::currentDateTimeUtc()));
  q.bindValue(QStringLiteral(":by"), identity());
  q.bindValue(QStringLiteral(":id"), key);
  q.bindValue(QStringLiteral(":loaded"), loadedVersion);
  if (!q.exec()) return rollback(q.lastError(), QStringLiteral("UPDATE"));
  // Zero rows: a version mismatch or a deleted row, told apart by conflictOn().
  const bool updated = q.numRowsAffected() == 1;
  if (postgres()) {
    // A batch goes on with other saves: their audit lines must not take these settings.
    q.exec(QStringLiteral("SELECT set_config('velmora.changes', '', true), "
                          "set_config('velmora.action', '', true)"));
  }
  if (!updated) {
    // In a batch a mismatch does not roll back the earlier saves.
    if (!inBatch_) db_.rollback();
    return conflictOn(key, s.number);
  }
  if (!inBatch_ && !db_.commit()) {
    const QSqlError e = db_.lastError();
    db_.rollback();
    return sqlFailed(e, QStringLiteral("COMMIT"), true);
  }
  // The trigger keeps a version that was already raised, so the new version is loadedVersion + 1.
  if (newVersion) *newVersion = loadedVersion + 1;
  succeed();
  return true;
}

// New rows start at version 1; on PostgreSQL the insert trigger records a creazione version and
// audit line.
bool SqlCatalogueStore::add(const QByteArray& packet, qint64* key, qint64* version) {
  QString why;
  const engine::RowPtr row = installationFromBytes(packet, &why);
  if (!row) return fail(StoreFailure::Kind::Refused, why);
  const InstallationSummary s = summaryOf(*row);
  // Inside a batch the connection is not checked again.
  if (!inBatch_ && !reachable(true)) return false;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral(
                "INSERT INTO installations (number, customer, phone, address, model, remote_code, "
                "packet, %1version, changed_at, changed_by) VALUES (:number, :customer, :phone, "
                ":address, :model, :remote_code, :packet, %2 1, :at, :by) RETURNING id")
                .arg(postgres() ? QStringLiteral("packet_public, ") : QString(),
                     postgres() ? QStringLiteral(":public, ") : QString()));
  bindSummary(q, s);
  q.bindValue(QStringLiteral(":packet"), packInstallation(packet));
  if (postgres()) q.bindValue(QStringLiteral(":public"), publicPacket(*row));
  q.bindValue(QStringLiteral(":at"), stamp(QDateTime::currentDateTimeUtc()));
  q.bindValue(QStringLiteral(":by"), identity());
  // RETURNING gives the key the database generated.
  if (!q.exec() || !q.next()) return sqlFailed(q.lastError(), QStringLiteral("INSERT"), true);
  if (key) *key = q.value(0).toLongLong();
  if (version) *version = 1;
  succeed();
  return true;
}

// Deletes only a row still at loadedVersion; on PostgreSQL the in-use trigger may refuse, and the
// delete trigger records the deletion and its check-out.
bool SqlCatalogueStore::remove(qint64 key, qint64 loadedVersion) {
  if (!reachable(true)) return false;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT number FROM installations WHERE id = :id"));
  q.bindValue(QStringLiteral(":id"), key);
  if (!q.exec()) return sqlFailed(q.lastError(), QStringLiteral("SELECT"), true);
  // The number is read only to name the installation in a conflict; 0 when the row is already
  // gone.
  const int number = q.next() ? q.value(0).toInt() : 0;
  q.prepare(QStringLiteral("DELETE FROM installations WHERE id = :id AND version = :loaded"));
  q.bindValue(QStringLiteral(":id"), key);
  q.bindValue(QStringLiteral(":loaded"), loadedVersion);
  if (!q.exec()) {
    if (serverRefused(q.lastError(), key, true)) return false;
    return sqlFailed(q.lastError(), QStringLiteral("DELETE"), true);
  }
  // No row deleted: a newer version or an earlier deletion, reported by conflictOn().
  if (q.numRowsAffected() != 1) return conflictOn(key, number);
  succeed();
  return true;
}

// From here until endBatch(), writePacket() and add() run in one transaction, so all are kept or
// none.
bool SqlCatalogueStore::beginBatch() {
  if (!reachable()) return false;
  if (!db_.transaction()) return sqlFailed(db_.lastError(), QStringLiteral("BEGIN"), true);
  inBatch_ = true;
  return true;
}

// Returns false without touching the database when no batch is open; keep false rolls back every
// write made since beginBatch().
bool SqlCatalogueStore::endBatch(bool keep) {
  if (!inBatch_) return false;
  inBatch_ = false;
  if (!keep) {
    db_.rollback();
    return false;
  }
  if (!db_.commit()) {
    const QSqlError e = db_.lastError();
    db_.rollback();
    return sqlFailed(e, QStringLiteral("COMMIT"), true);
  }
  succeed();
  return true;
}

// pg_try_advisory_lock is session-level and does not wait: true when this session now holds the
// lock, false when another session holds it.
bool SqlCatalogueStore::tryLockOnce() {
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT pg_try_advisory_lock(:c, :o)"));
  q.bindValue(QStringLiteral(":c"), kLockClass);
  q.bindValue(QStringLiteral(":o"), kLockWhole);
  if (!q.exec() || !q.next()) return sqlFailed(q.lastError(), QStringLiteral("LOCK"), false);
  // serverLocked_ lets lock() return at once and tells unlock() there is a lock to release.
  if (q.value(0).toBool()) return serverLocked_ = true;
  // Held by another session: the server knows whose.
  q.prepare(QStringLiteral(
      "SELECT a.application_name, a.usename, a.backend_start FROM pg_locks l JOIN "
      "pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory' AND l.granted AND "
      "l.classid = :c AND l.objid = :o AND l.objsubid = 2"));
  q.bindValue(QStringLiteral(":c"), kLockClass);
  q.bindValue(QStringLiteral(":o"), kLockWhole);
  QString who = QStringLiteral("?");
  QDateTime since;
  if (q.exec() && q.next()) {
    who = q.value(0).toString();
    // A session that set no application_name shows its database user instead.
    if (who.isEmpty()) who = q.value(1).toString();
    since = q.value(2).toDateTime().toUTC();
  }
  fail(StoreFailure::Kind::InUse,
       QCoreApplication::translate("CatalogueStore", "Il catalogo %1 è in uso da %2%3")
           .arg(address(), who,
                since.isValid()
                    ? QCoreApplication::translate("CatalogueStore", " dal %1")
                          .arg(since.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
                    : QString()));
  failure_.who = who;
  failure_.when = since;
  return false;
}

// SQLite uses a CatalogueLock on the file, dropped after a failed attempt so the next call starts
// afresh. PostgreSQL tries every 100 ms until waitMs has passed, stopping early on any failure
// other than InUse. Example: waitMs 350 tries at about 0, 100, 200, 300 and 400 ms; waitMs 0 tries
// once.
bool SqlCatalogueStore::lock(int waitMs) {
  if (address_.kind == Kind::Sqlite) {
    if (fileLock_ && fileLock_->isLocked()) return true;
    fileLock_ = std::make_unique<CatalogueLock>(address_.path);
    if (fileLock_->lock(waitMs)) return true;
    fail(fileLock_->inUse() ? StoreFailure::Kind::InUse : StoreFailure::Kind::Unreachable,
         fileLock_->error());
    fileLock_.reset();
    return false;
  }
  if (serverLocked_) return true;
  if (!reachable()) return false;
  QElapsedTimer t;
  t.start();
  for (;;) {
    if (tryLockOnce()) {
      succeed();
      return true;
    }
    if (failure_.kind != StoreFailure::Kind::InUse || t.elapsed() >= waitMs) return false;
    QThread::msleep(100);
  }
}

// The flag is cleared first in any case; a closed or broken connection has lost its session, and a
// session-level advisory lock goes with the session, so nothing is sent.
void SqlCatalogueStore::unlock() {
  fileLock_.reset();
  if (!serverLocked_) return;
  serverLocked_ = false;
  if (!db_.isOpen() || broken_) return;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT pg_advisory_unlock(:c, :o)"));
  q.bindValue(QStringLiteral(":c"), kLockClass);
  q.bindValue(QStringLiteral(":o"), kLockWhole);
  q.exec();
}

} // namespace velmora::model

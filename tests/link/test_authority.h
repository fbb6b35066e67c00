// A certificate authority and relay certificates made with the openssl command at test time,
// in a temporary folder (no key is ever kept in the tree): a trusted authority with a
// certificate for 127.0.0.1, and a second, unknown authority with another one.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct TestAuthority {
  QTemporaryDir dir;
  QString caCert;     // the authority the tool is given
  QString serverCert; // signed by it, for IP 127.0.0.1
  QString serverKey;
  QString rogueCert; // for 127.0.0.1 too, but signed by an authority nobody trusts
  QString rogueKey;
  QString error; // empty when everything was made

  // Made once per test program.
  static TestAuthority& instance() {
    static TestAuthority a;
    return a;
  }

private:
  TestAuthority() {
    if (!dir.isValid()) {
      error = QStringLiteral("no temporary folder");
      return;
    }
    if (makeAuthority("ca") && makeServer("server", "ca") && makeAuthority("rogue-ca") &&
        makeServer("rogue", "rogue-ca")) {
      caCert = path("ca.pem");
      serverCert = path("server.pem");
      serverKey = path("server.key");
      rogueCert = path("rogue.pem");
      rogueKey = path("rogue.key");
    }
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  bool run(const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
      error = QStringLiteral("openssl %1: %2")
                  .arg(args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
      return false;
    }
    return true;
  }

  bool makeAuthority(const QString& name) {
    return run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                "-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj",
                "/CN=" + name, "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                "keyUsage=critical,keyCertSign,cRLSign"});
  }

  bool makeServer(const QString& name, const QString& ca) {
    QFile ext(path(name + ".ext"));
    if (!ext.open(QIODevice::WriteOnly)) return false;
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
              "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    ext.close();
    return run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                name + ".key", "-out", name + ".csr", "-subj", "/CN=127.0.0.1"}) &&
           run({"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", name + ".ext"});
  }
};

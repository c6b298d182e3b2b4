/*
 * Makes a fresh authority and a server certificate signed by it, then writes both certificates and
 * the server's key as PEM files. MakePki drives the helpers in a fixed order: Make fills in the
 * fields, Extend adds extensions, and signing comes last because the signature covers everything
 * before it. The authority's key is not written, and each call makes new keys, so a ca.pem vouches
 * only for the server certificate of its own call.
 */
#include "tests/server/TestPki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace sweetshop::server {

namespace {

EVP_PKEY* NewKey() {
    EVP_PKEY* k = EVP_EC_gen("P-256");
    if (!k)
        throw std::runtime_error("no key");
    return k;
}

void Extend(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    // Some values are worked out from the certificates in ctx: "hash" needs the subject's public
    // key, and "keyid" reads the issuer's key identifier, which must have been added already.
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* Make(EVP_PKEY* key, const std::string& cn, X509* issuer, long serial, bool expired) {
    X509* c = X509_new();
    // Versions count from 0, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    if (expired) {
        X509_gmtime_adj(X509_getm_notBefore(c), -3 * 86400L);
        X509_gmtime_adj(X509_getm_notAfter(c), -86400L);
    } else {
        // Starting an hour back keeps the certificate valid for a clock that runs a little behind.
        X509_gmtime_adj(X509_getm_notBefore(c), -3600L);
        X509_gmtime_adj(X509_getm_notAfter(c), 7 * 86400L);
    }
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    // Copies the name, so the CN has to be in it already; without an issuer the certificate names
    // itself.
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
    return c;
}

void Write(const std::string& path, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    if (cert)
        PEM_write_X509(f, cert);
    if (key)
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}

}  // namespace

Pki MakePki(const std::string& folder, const PkiOptions& o) {
    EVP_PKEY* caKey = NewKey();
    X509* ca = Make(caKey, "sweetshop test authority", nullptr, 1, false);
    Extend(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    Extend(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    Extend(ca, ca, NID_subject_key_identifier, "hash");
    X509_sign(ca, caKey, EVP_sha256());

    EVP_PKEY* key = NewKey();
    X509* cert = Make(key, o.dns.empty() ? o.ip : o.dns, ca, 2, o.expired);
    Extend(cert, ca, NID_basic_constraints, "critical,CA:FALSE");
    Extend(cert, ca, NID_ext_key_usage, "serverAuth");
    Extend(cert, ca, NID_subject_alt_name, o.dns.empty() ? "IP:" + o.ip : "DNS:" + o.dns);
    Extend(cert, ca, NID_authority_key_identifier, "keyid:always");
    X509_sign(cert, caKey, EVP_sha256());

    Pki p;
    p.caFile = folder + "/ca.pem";
    p.server.cert = folder + "/server.pem";
    p.server.key = folder + "/server.key";
    Write(p.caFile, ca, nullptr);
    Write(p.server.cert, cert, nullptr);
    Write(p.server.key, nullptr, key);
    X509_free(cert);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
    return p;
}

}  // namespace sweetshop::server

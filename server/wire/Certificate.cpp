/*
 * Provides the files that the server needs before it can listen: the token key, and a self-signed
 * certificate with its private key. What is already in the folder is used again, and what is
 * missing is generated and put in place by writeWhole. The presence of both certificate files is
 * taken to mean that they belong together, which the order of writing has to ensure.
 */
#include "server/wire/Certificate.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "server/base/Clock.h"
#include "server/base/Crypto.h"
#include "server/base/Json.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// OpenSSL has a different free function for each type, so it is handed over with the pointer and
// also runs when check throws.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Also reports a failed write of the token key, since writeWhole uses it for both kinds of file.
void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make the server's certificate");
}

// X509_add_ext stores a copy, so the extension made here is still freed here.
void addExtension(X509* certificate, int kind, const char* value) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
    check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

Owned<X509> selfSign(EVP_PKEY* key) {
    // About a hundred years, because ensureCertificate looks at whether the files exist and not at
    // their dates.
    constexpr Time kLifetime = 36500 * kDay;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    check(raw != nullptr);
    X509_set_version(raw, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
    // Valid from yesterday, so that a client whose clock runs a little behind accepts it too.
    X509_gmtime_adj(X509_getm_notBefore(raw), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(raw), kLifetime);

    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same in a self-signed certificate. The name is copied, so it has
    // to be complete by now.
    X509_set_issuer_name(raw, name);
    addExtension(raw, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last, because the signature covers all the fields set above.
    check(X509_set_pubkey(raw, key) == 1 && X509_sign(raw, key, EVP_sha256()) > 0);
    return certificate;
}

/// Written under another name first, so that a half-written file is never taken for the real one.
void writeWhole(const fs::path& path, mode_t mode, const std::function<int(BIO*)>& write) {
    const fs::path partial = path.string() + ".new";
    const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) throw std::runtime_error("cannot write " + partial.string());
    // The BIO closes the descriptor, but only after the rename. That is enough, as a descriptor
    // BIO keeps no buffer and the bytes have already gone to the system.
    const Owned<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free_all);
    check(file && write(file.get()) == 1);
    fs::rename(partial, path);
}

}  // namespace

std::string ensureTokenKey(const fs::path& folder) {
    const fs::path file = folder / "token-key";
    if (!fs::exists(file)) {
        const std::string key = crypto::newSecret() + crypto::newSecret();
        writeWhole(file, 0600,
                   [&key](BIO* out) { return BIO_write(out, key.data(), static_cast<int>(key.size())) > 0; });
    }
    std::string key = readFile(file);
    // An empty file is refused and not replaced, as the key has to stay the same for as long as
    // the database is used.
    if (key.empty()) throw std::runtime_error(file.string() + " is empty");
    return key;
}

CertificateFiles ensureCertificate(const fs::path& folder) {
    CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    // If either file is missing, both are made anew, since a key fits no certificate but its own.
    if (fs::exists(files.certificate) && fs::exists(files.key)) return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr);
    const Owned<X509> certificate = selfSign(key.get());
    // If the process stops between the two writes, the missing certificate makes the next start
    // generate both, where an old one would be paired with the new key.
    fs::remove(files.certificate);
    writeWhole(files.key, 0600, [&key](BIO* file) {
        return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writeWhole(files.certificate, 0644,
               [&certificate](BIO* file) { return PEM_write_bio_X509(file, certificate.get()); });
    return files;
}

}  // namespace server

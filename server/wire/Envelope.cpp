#include "server/wire/Envelope.h"

#include "server/base/Crypto.h"

namespace server::envelope {

Json open(const Settings& settings, const HttpRequest& request) {
    const std::string prefix = request.nonce + settings.nonceSeparator;
    const std::string key =
        crypto::md5(prefix + settings.keyFirstPart + settings.keySeparator + settings.keySecondPart);
    const auto cipher = crypto::base64Decode(request.body);
    const auto plain = cipher ? crypto::aesDecrypt(*cipher, key, settings.vector) : std::nullopt;
    if (!plain || request.protocol != "1") return {};

    const std::string signature = crypto::md5(prefix + request.path + settings.pathSeparator + settings.signatureSalt +
                                              settings.saltSeparator + *plain);
    if (!crypto::sameSecret(signature, request.signature)) return {};

    Json params = parseObject(*plain);
    return std::to_string(number(params, "nonce")) == request.nonce ? params : Json();
}

std::string seal(const Settings& settings, const std::string& requestSignature, Json answer) {
    answer["xa"] = crypto::md5(requestSignature + "||" + settings.responseSalt);
    return crypto::xorWith(answer.dump(), settings.responseKey);
}

}  // namespace server::envelope

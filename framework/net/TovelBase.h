#pragma once
// The server services' request road, the parts that need no service state:
// the request address with its scrambled parameter block, the reply's error
// codes, the common host, the support transfer and requests to other hosts.

#include <cstdint>
#include <exception>
#include <mutex>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/net/Http.h"

namespace tovel::vanta::util {
class Progress;
}

namespace tovel::vanta::net {

// The server's error codes (the client acts on ERROR_MAINTENANCE alone).
class ErrorCode {
  public:
    ErrorCode() = default;
    static constexpr int32_t ERROR_NG = 1;
    static constexpr int32_t ERROR_MAINTENANCE = 2;
    static constexpr int32_t ERROR_CHECK_SUM = 3;
    static constexpr int32_t ERROR_VERSIONUP = 4;
    static constexpr int32_t ERROR_PARAM_MISSING = 5;
    static constexpr int32_t ERROR_PARAM_NG = 6;
    static constexpr int32_t ERROR_USER_AGENT = 7;
    static constexpr int32_t ERROR_WRITE_FILE = 9;
    static constexpr int32_t ERROR_READ_FILE = 10;
    static constexpr int32_t ERROR_MAKE_DIR = 11;
    static constexpr int32_t ERROR_DB_CONNECT = 100;
    static constexpr int32_t ERROR_DB_TRANSACTION = 101;
    static constexpr int32_t ERROR_DB_COMMIT = 102;
    static constexpr int32_t ERROR_DB_ROLLBACK = 103;
    static constexpr int32_t ERROR_DB_QUERY = 104;
    static constexpr int32_t ERROR_FRIEND_FULL = 200;
    static constexpr int32_t ERROR_FRIEND_APPLY_FULL = 201;
    static constexpr int32_t ERROR_FRIEND_ALREADY_APPLY = 202;
    static constexpr int32_t ERROR_FRIEND_ALREADY_FRIEND = 203;
    static constexpr int32_t ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
    static constexpr int32_t ERROR_FRIEND_FAILE_APPROBE = 205;
    static constexpr int32_t ERROR_FRIEND_CONNECTION = 206;
};

// What the builder reads of a server service; the service implements it.
class UrlService {
  public:
    virtual ~UrlService() = default;
    virtual core::String GetHost() = 0;  // scheme and host
    virtual int32_t GetAppliVersion() = 0;
    virtual core::String GetUserIdText() = 0;  // empty before the first login
    // The log level set for a bare CGI name; false when none is set.
    virtual bool GetCgiLogLevel(const core::String& bareName, int32_t& level) = 0;
    // Applied to the built address before its query block.
    virtual core::String Proc_changeUrl(const core::String& url, const core::String& /*cgi*/) {
        return url;
    }
};

class TovelBase {
  public:
    // One upload piece.
    struct SpTask {
        core::String File;
        core::ByteArray Data;
        int32_t Position = 0;
    };

    // "&query=" and the encoded value; "" for a null or empty value.
    static core::String MakeQuery(const core::String& query, const core::String& param);
    // The request address of `cgi` (relative to the product's CGI folder, or
    // absolute) with the parameter block; `send` is the body for its digest.
    static core::String MakeUrl(UrlService& service, const core::String& cgi,
                                const core::ByteArray& send);
    static core::String MakeUrl(UrlService* service, int32_t appliVersion,
                                const core::String& userId, const core::String& host,
                                const core::String& cgi, const core::ByteArray& send);

    // The common host (full address ending in "/"), chosen once.
    static core::String GetCommonServer();
    static void ResetCommonServer();
    // The readable form of a built address (for logs: mask it first).
    static core::String DecodeUrl(const core::String& url);
    // Development coder: "" unless Config::DEBUG.
    static core::String Encode(const core::String& src);
    static core::String Decode(const core::JArray<int32_t>& src);

    // Base addresses: the common host's development and public ones, the
    // backup host's.
    static core::String COM_DEV();
    static core::String COM_PUB();
    static core::String SAVE_PUB();

    // ---- the support transfer
    static core::String URL_SP();
    static void SpOut(const core::ByteArray& data, const core::String& name,
                      const core::String& infomation, std::exception_ptr error);
    static void SpOut(util::Progress* progress, const core::ByteArray& data,
                      const core::String& name, const core::String& infomation,
                      std::exception_ptr error);
    static std::vector<SpTask> MakeSendDataTask(const core::ByteArray& data,
                                                const core::String& infomation,
                                                std::exception_ptr error);
    static core::ByteArray SpIn(const core::String& code);
    static core::ByteArray SpIn(util::Progress* progress, const core::String& code);
    // One request to another host; null when cgi is null.
    static core::ByteArray SConnect(const core::String& host, const core::String& cgi,
                                    const core::ByteArray& send);

    static constexpr int32_t SP_PIECE = 1048576;

  private:
    static std::mutex commonLock_;
    static core::String COMMON_SERVER;
};

// True when `path` holds a product folder: "/zq", digits, "/cgi/".
bool HasProductFolder(const core::String& path);

}  // namespace tovel::vanta::net

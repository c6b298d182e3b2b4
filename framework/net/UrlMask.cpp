/*
 * Prepares addresses for the log by cutting them at each "?" and "&" and replacing the values of
 * listed parameters with a mark. The path, the separators and the parameter names come through
 * unchanged.
 */
#include "framework/net/UrlMask.h"

namespace tovel::vanta::net {

using core::String;

bool IsSecretParameter(const String& name) {
    static const String kNames[] = {u"_1",          u"userid", u"pw",     u"back_userid",
                                    u"gcmid",       u"load",   u"delete", u"friendid",
                                    u"to_friendid", u"key",    u"code"};
    // A prefix test, so "keyword2" is secret too, while the names in the list must match exactly.
    if (name.StartsWith(String(u"keyword")))
        return true;
    for (const String& n : kNames)
        if (name.Equals(n))
            return true;
    return false;
}

String MaskUrl(const String& url) {
    if (url.IsNull())
        return url;
    core::StringBuilder out;
    const int32_t n = url.Length();
    // Before the first "?" or "&" lies the path, kept as it is.
    int32_t i = 0;
    while (i < n && url.CharAt(i) != u'?' && url.CharAt(i) != u'&')
        ++i;
    out.Append(url.Substring(0, i));
    while (i < n) {
        out.Append(url.CharAt(i));  // the separator
        int32_t j = i + 1;
        while (j < n && url.CharAt(j) != u'&' && url.CharAt(j) != u'?')
            ++j;
        const String piece = url.Substring(i + 1, j - i - 1);
        // The first "=" ends the name, so "key=a=b" becomes "key=***". A piece without "=" is kept
        // whole.
        const int32_t eq = piece.IndexOf(u'=');
        if (eq >= 0 && IsSecretParameter(piece.Substring(0, eq)))
            out.Append(piece.Substring(0, eq + 1)).Append(kHiddenValue);
        else
            out.Append(piece);
        i = j;
    }
    return out.ToString();
}

}  // namespace tovel::vanta::net

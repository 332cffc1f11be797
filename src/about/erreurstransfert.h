#pragma once

#include <QString>

#include <curl/curl.h>

// The reason of a failed transfer as the log shows it, in French. `codeReponse` is the
// server's HTTP status or FTP reply code, 0 when none came.
QString texteErreurTransfert(CURLcode code, long codeReponse);

// What an HTTP request reports, on its worker thread (or at once, on the caller's thread,
// for an address among the assets). Reports arrive with the request's lock held.
#pragma once

namespace QBSupports {

class QBHttpRequest;

class QBHttpRequestDelegate {
public:
    virtual void requestDidFailed(QBHttpRequest* request) = 0;
    virtual void requestDidFinished(QBHttpRequest* request) = 0;
    virtual void requestDidStarted(QBHttpRequest*) {}
    virtual void progressDidChanged(QBHttpRequest*) {}

protected:
    // Never deleted through this interface.
    ~QBHttpRequestDelegate() = default;
};

}  // namespace QBSupports

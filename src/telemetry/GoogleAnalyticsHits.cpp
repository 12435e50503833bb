#include "telemetry/GoogleAnalyticsHits.h"

TGoogleAnalyticsHit::TGoogleAnalyticsHit(const std::shared_ptr<IGoogleAnalytics>& AParent)
    : FParent(AParent), m_parent(AParent.get())
{
}

ICommand& TGoogleAnalyticsHit::Execute()
{
    IGoogleAnalytics* client = parent();
    if (!client)
        return *this;
    NameValueList params;
    client->PrepareParams(params, FStamped ? &FStamp : nullptr);
    OwnParams(params);
    NameValueList body;
    const bool hasBody = Body(body);
    client->SendRequest(params, hasBody ? &body : nullptr);
    return *this;
}

// Event ---------------------------------------------------------------------

std::shared_ptr<IGoogleEvent> TGoogleAnalyticsEvent::New(const std::shared_ptr<IGoogleAnalytics>& AParent)
{
    return std::shared_ptr<TGoogleAnalyticsEvent>(new TGoogleAnalyticsEvent(AParent));
}

IGoogleEvent& TGoogleAnalyticsEvent::Action(const QString& Value)
{
    FAction = Value;
    return *this;
}

IGoogleEvent& TGoogleAnalyticsEvent::EventParams(const NameValueList& Value)
{
    FParams = Value;
    return *this;
}

IGoogleEvent& TGoogleAnalyticsEvent::EventParam(const QString& Name, const QString& Value)
{
    FParams.add(Name, Value);
    return *this;
}

void TGoogleAnalyticsEvent::OwnParams(NameValueList& Params) const
{
    Params.setValue(QStringLiteral("en"), FAction);
}

bool TGoogleAnalyticsEvent::Body(NameValueList& body) const
{
    body = FParams;
    return true;
}

// Exception -----------------------------------------------------------------

std::shared_ptr<IGoogleException> TGoogleAnalyticsException::New(const std::shared_ptr<IGoogleAnalytics>& AParent)
{
    return std::shared_ptr<TGoogleAnalyticsException>(new TGoogleAnalyticsException(AParent));
}

IGoogleException& TGoogleAnalyticsException::Description(const QString& Value)
{
    FDescription = Value;
    return *this;
}

IGoogleException& TGoogleAnalyticsException::isFatal(bool Value)
{
    FisFatal = Value;
    return *this;
}

void TGoogleAnalyticsException::OwnParams(NameValueList& Params) const
{
    Params.setValue(QStringLiteral("en"), QStringLiteral("error"));
}

bool TGoogleAnalyticsException::Body(NameValueList& body) const
{
    body.add(QStringLiteral("description"), FDescription);
    body.add(QStringLiteral("fatal"), FisFatal ? QStringLiteral("-1") : QStringLiteral("0"));
    return true;
}

// Page view and first visit -------------------------------------------------

TGoogleAnalyticsDocumentHit::TGoogleAnalyticsDocumentHit(const std::shared_ptr<IGoogleAnalytics>& AParent,
                                                         QString eventName)
    : TGoogleAnalyticsHit(AParent), m_eventName(std::move(eventName))
{
}

IGoogleDocumentHit& TGoogleAnalyticsDocumentHit::DocumentHostName(const QString& Value)
{
    FHostName = Value;
    return *this;
}

IGoogleDocumentHit& TGoogleAnalyticsDocumentHit::Page(const QString& Value)
{
    FPage = Value;
    return *this;
}

IGoogleDocumentHit& TGoogleAnalyticsDocumentHit::Title(const QString& Value)
{
    FTitle = Value;
    return *this;
}

void TGoogleAnalyticsDocumentHit::OwnParams(NameValueList& Params) const
{
    Params.setValue(QStringLiteral("en"), m_eventName);
    Params.setValue(QStringLiteral("dl"), FPage);
    Params.setValue(QStringLiteral("dt"), FTitle);
}

TGoogleAnalyticsPageView::TGoogleAnalyticsPageView(const std::shared_ptr<IGoogleAnalytics>& AParent)
    : TGoogleAnalyticsDocumentHit(AParent, QStringLiteral("page_view"))
{
}

std::shared_ptr<IGooglePageView> TGoogleAnalyticsPageView::New(const std::shared_ptr<IGoogleAnalytics>& AParent)
{
    return std::shared_ptr<TGoogleAnalyticsPageView>(new TGoogleAnalyticsPageView(AParent));
}

TGoogleAnalyticsFirstVisit::TGoogleAnalyticsFirstVisit(const std::shared_ptr<IGoogleAnalytics>& AParent)
    : TGoogleAnalyticsDocumentHit(AParent, QStringLiteral("first_visit"))
{
}

std::shared_ptr<IGoogleFirstVisit> TGoogleAnalyticsFirstVisit::New(const std::shared_ptr<IGoogleAnalytics>& AParent)
{
    return std::shared_ptr<TGoogleAnalyticsFirstVisit>(new TGoogleAnalyticsFirstVisit(AParent));
}

// Screen view ---------------------------------------------------------------

std::shared_ptr<IGoogleScreenView> TGoogleAnalyticsScreenView::New(const std::shared_ptr<IGoogleAnalytics>& AParent)
{
    return std::shared_ptr<TGoogleAnalyticsScreenView>(new TGoogleAnalyticsScreenView(AParent));
}

IGoogleScreenView& TGoogleAnalyticsScreenView::ScreenName(const QString& Value)
{
    FScreenName = Value;
    return *this;
}

void TGoogleAnalyticsScreenView::OwnParams(NameValueList& Params) const
{
    Params.setValue(QStringLiteral("en"), QStringLiteral("screen_view"));
}

bool TGoogleAnalyticsScreenView::Body(NameValueList& body) const
{
    IGoogleAnalytics* client = parent();
    body.add(QStringLiteral("app_name"), client ? client->AppInfo().AppName() : QString());
    body.add(QStringLiteral("screen_name"), FScreenName);
    return true;
}

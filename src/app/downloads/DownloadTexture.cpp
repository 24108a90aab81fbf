#include "app/downloads/DownloadTexture.h"

#include "app/downloads/Web.h"
#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(DownloadTexture);
REGISTER_COMPONENT(DownloadTexTop);
REGISTER_COMPONENT(DownloadSpriteFromTexture);
REGISTER_COMPONENT(SK2DDownloadTexture);

namespace {

Sprites::Frame TryDecode(const HttpResponse& response) {
  try {
    return response.error.empty() ? SpriteFrame::Decode(response.body) : nullptr;
  } catch (const Error& error) {
    Log::Warning("A download is no picture: {}", error.what());
    return nullptr;
  }
}

}  // namespace

void PictureDownload::Fields(FieldList& fields) {
  fields("url", url)("defaultImage", defaultImage, Asset::Sprite)("loader", loader);
}

void PictureDownload::OnCreate() {
  if (placeholder && url.empty()) url = Service<Environment>().Setting("placeholderPicture").AsText();
}

void PictureDownload::Start() {
  if (!node().IsActiveInHierarchy()) return;
  download.Stop();
  download = Run(Download());
}

Task PictureDownload::Download() {
  if (loader) {
    Destroy(loader);
    loader = TemplateHelper::InstantiatePrefab("Loader/LoaderPrefab", &node());
  }
  Sprites::Frame picture;
  if (!url.empty() && url != kNoPicture) {
    HttpResponse response;
    co_await Web::Fetch({url}, response);
    picture = TryDecode(response);
  }
  Destroy(std::exchange(loader, nullptr));

  mTex = picture;
  auto& sprite = node().Get<Sprite>();
  if (!mTex) co_return sprite.SetSprite(defaultImage);
  sprite.SetFrame(mTex);
  OnShown();
}

void DownloadTexture::Fields(FieldList& fields) {
  PictureDownload::Fields(fields);
  fields("bReloadOnEnableEvent", bReloadOnEnableEvent);
}

void DownloadTexture::OnEnable() {
  if (!std::exchange(bOnEnableDone, true) || bReloadOnEnableEvent) Load();
}

void DownloadTexTop::Fields(FieldList& fields) {
  PictureDownload::Fields(fields);
  fields("defaultAvatar", defaultImage, Asset::Sprite);
}

void DownloadSpriteFromTexture::Fields(FieldList& fields) {
  PictureDownload::Fields(fields);
  fields("size", size);
}

void SK2DDownloadTexture::OnShown() { node().scale = {size / mTex->size, 1}; }

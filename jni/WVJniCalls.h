// One native function per static method of the Java bridge class (org.cakeshop.game.WVJni).

// Each call is skipped silently when the method cannot be reached; canShareJNI then gives
// false. A null text is sent as "".
#pragma once

// ()V
void loadADJNI();
void showADInterstritialJNI();
void addToScreenJNI();
void openZolqUrlJNI();
void loadChartBoostJNI();
void showMoreAppJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();
void showExitConfirmDlgJNI();
// ()V, declared by the bridge but not called by the game.
void moveAdDownJNI();
void moveAdTopJNI();
void removeADJNI();
void showTJJNI();
void loadInmobiJNI();
void showPickPhotoWindowJNI();

// (Z)V
void showADJNI(bool show);
void showInmobiJNI(bool show);

// (Ljava/lang/String;)V
void logFlurryEventJNI(const char* name);
void logFlurryTimedEventJNI(const char* name);
void endFlurryTimedEventJNI(const char* name);
void shareByEmailWithFileJNI(const char* path);
void saveToAlbumWithFileJNI(const char* path);

// (ILjava/lang/String;Ljava/lang/String;I)V
void setLocalNotificationJNI(int id, const char* title, const char* message, int seconds);
// (I)V
void cancelLocalNotificationJNI(int id);

// ()Z
bool canShareJNI();
